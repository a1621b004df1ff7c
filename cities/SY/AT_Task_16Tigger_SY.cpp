/*
 * Brings two figures together tap by tap. InitTask divides the gap between them into moveCount
 * steps, Step slides the tapped figure one step towards the other, and ClickAchieveItem fades both
 * out and completes the task once a single step separates them. After TaskEnd the figures' taps
 * open a chat line instead.
 */
#include "cities/SY/AT_Task_16Tigger_SY.h"

#include <cmath>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task_16Tigger_SY::Describe(engine::Fields<AT_Task_16Tigger_SY>& f) {
    using T = AT_Task_16Tigger_SY;
    f.Base<AT_IssueTask>();
    f.Field("moveCount", &T::moveCount);
    f.Field("nowMoveCount", &T::nowMoveCount);
}

void AT_Task_16Tigger_SY::InitTask() {
    AT_IssueTask::InitTask();
    nowMoveCount = 0;
    AT_TaskItem* a = ItemAt(0);
    AT_TaskItem* b = ItemAt(1);
    if (!a || !b || moveCount <= 0) return;
    const engine::Vec3 pa = a->GetNode()->Position(), pb = b->GetNode()->Position();
    // For figures 10 apart in x and 5 in y with moveCount 5, a step is (2, 1). The sizes are
    // absolute; Step adds the direction.
    step = {std::fabs(pa.x - pb.x) / moveCount, std::fabs(pa.y - pb.y) / moveCount, 0};
}

bool AT_Task_16Tigger_SY::Step(int i) {
    // Both figures draw on one count, in any mix: with moveCount 5, four steps are allowed. A
    // figure still sliding is refused, because its next target is worked out from its current
    // position.
    if (i < 0 || i > 1 || nowMoveCount >= moveCount - 1 || isMoving[i]) return false;
    AT_TaskItem* a = ItemAt(0);
    AT_TaskItem* b = ItemAt(1);
    if (!a || !b) return false;
    isMoving[i] = true;
    nowMoveCount += 1;
    // The scene puts item 0 left of and below item 1: they close in.
    AT_TaskItem* figure = i == 0 ? a : b;
    const engine::Vec3 p = figure->GetNode()->Position();
    const float sign = i == 0 ? 1.0f : -1.0f;
    engine::tween::MoveTo(figure->GetNode(), {p.x + sign * step.x, p.y + sign * step.y, p.z},
                          kStepSeconds)
        .OnComplete(engine::Guard(this, [this, i] { isMoving[i] = false; }));
    return true;
}

void AT_Task_16Tigger_SY::ClickAchieveItem(int clickItemIndex) {
    AddTaskInfo();
    givertask::ClaimSlot(*this);
    // Only the tap that takes the last allowed step gets past this line, so the ending starts
    // once.
    if (!Step(clickItemIndex) || nowMoveCount + 1 != moveCount) return;
    AT_TaskItem* a = ItemAt(0);
    AT_TaskItem* b = ItemAt(1);
    if (a) a->ItemFade(nullptr);
    if (b)
        b->ItemFade(engine::Guard(this, [this] { CompleteTask({0, 0, 0}); }));
    else
        CompleteTask({0, 0, 0});
}

void AT_Task_16Tigger_SY::TaskEnd() {
    AT_IssueTask::TaskEnd();
    for (int i = 0; i < 2; ++i) {
        AT_TaskItem* figure = ItemAt(i);
        ::ElementContent* content = figure ? figure->ElementContent() : nullptr;
        if (!content) continue;
        content->SetBoxState(true);
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, i] {
            if (isChatting[i]) return;
            LevelSceneMananger* level = LevelSceneMananger::Instance();
            AT_TaskItem* f = ItemAt(i);
            if (!level || !f) return;
            // Set only after the level and figure are found, since an early return past this point
            // would leave the figure silent for good. Each figure has its own flag, so both may
            // talk at once.
            isChatting[i] = true;
            level->ShowNormalChat_AutoRecycle(
                kApartLine, givertask::ChatAnchor(f), false,
                engine::Guard(this, [this, i] { isChatting[i] = false; }), nullptr, 8, 0,
                ChatOffset::mid);
        })));
    }
}

QV_COMPONENT(AT_Task_16Tigger_SY);
