/*
 * Gives tasks and panels one shared test for a running task, a delayed panel opening built on that
 * test, and the wiring of taps and buttons. Gaps in the scene data do not stop the caller:
 * ExpectCount and BindButton log an error, while BindTap quietly ignores a null element.
 */
#include "cities/LN/LNSteps.h"

#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_IssueTask.h"

namespace lnsteps {

namespace {
constexpr float kPanelDelay = 3;
}  // namespace

bool TaskRuns(const AT_TaskBase* task) {
    return task && task->isTaskTrigger && !task->IsTaskOver();
}

void OpenPanelLater(AT_IssueTask& task, int gameID) {
    // The callback captures this raw pointer, so the wait is both guarded by the task and has it
    // as its tween target.
    AT_IssueTask* t = &task;
    // A task that ended meanwhile (its time ran out) opens nothing.
    PXUtils::TimeTween(kPanelDelay, {},
                       engine::Guard(t,
                                     [t, gameID] {
                                         if (TaskRuns(t)) OpenPanel(gameID);
                                     }))
        .SetTarget(t);
}

void ExpectCount(const engine::Component& who, const char* field, size_t have, size_t need) {
    // A surplus is accepted: with a need of 3, a list of 3 or 4 passes and a list of 2 is logged.
    if (have >= need) return;
    engine::Log::Error(who.TypeName() + " \"" + who.Name() + "\": " + field + "只有" +
                       std::to_string(have) + "个，需要" + std::to_string(need) + "个");
}

void BindTap(ElementContent* content, std::function<void()> fn) {
    if (!content) return;
    content->SetL_ClickAction(engine::Action::From(std::move(fn)));
    content->SetClickState(true);
    content->SetBoxState(true);
}

bool BindButton(const engine::Component& who, engine::Node* node, std::function<void()> fn) {
    // A null node and a node without a button end in the same branch; the log line tells them
    // apart.
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error(who.TypeName() + ": " + (node ? node->Name() : "null") + "没有按钮");
        return false;
    }
    button->ReplaceClickListeners(std::move(fn));
    return true;
}

std::string Decimal(float value) {
    return pxdetail::ToText(value);
}

}  // namespace lnsteps
