/*
 * Runs a turning puzzle whose figures are set up at load but react to taps only once the task is
 * given. InitTYBMX hands each figure its list of directions and a callback; InitATItem attaches
 * the taps. A tap turns one figure, which calls back to JudgeWinAction when it lands on the
 * winning direction, and the win panel then leads to CompleteTask.
 */
#include "cities/QH/AT_IssueTask_TYBMX_QH.h"

#include "cities/QH/AT_TaskItem_TYBMX_QH.h"
#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_TYBMX_QH::Describe(engine::Fields<AT_IssueTask_TYBMX_QH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("models", &AT_IssueTask_TYBMX_QH::models);
}

// A figure stores an index into its list, not a direction, so the same direction has different
// indices: 7 is at index 4 in the first list but at index 6 in the third. ATelements must keep the
// order of these lists.
const std::vector<std::vector<int>> AT_IssueTask_TYBMX_QH::kUsedNums = {
    {1, 2, 4, 6, 7, 8}, {1, 3, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3, 4, 5, 7}, {2, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8},
};

namespace {

AT_TaskItem_TYBMX_QH* Figure(const AT_TaskBase& task, int i) {
    return dynamic_cast<AT_TaskItem_TYBMX_QH*>(task.ItemAt(i));
}

}  // namespace

void AT_IssueTask_TYBMX_QH::InitTYBMX() {
    const bool finished = qhsteps::SouvenirTaken(kSlot);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem_TYBMX_QH* figure = Figure(*this, i);
        if (!figure) continue;
        if (finished)
            figure->WinState();
        else if (i < static_cast<int>(kUsedNums.size()))
            figure->InitModelState(engine::Guard(this, [this] { JudgeWinAction(); }),
                                   kUsedNums[static_cast<size_t>(i)]);
    }
    if (!finished) nodesteps::SetShown(models, false);
}

void AT_IssueTask_TYBMX_QH::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeItem(i);
        ::ElementContent* content = item ? item->ElementContent() : nullptr;
        if (!content) continue;
        content->SetBoxState(true);
        // A handle, not a pointer, because the tap action is kept and may run after the figure is
        // gone.
        engine::Handle<AT_TaskItem_TYBMX_QH> figure(Figure(*this, i));
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, figure] {
            if (AT_TaskItem_TYBMX_QH* f = figure.Get(); f && IsTaskLive() && !judging_)
                f->ChangeNowDirection();
        })));
    }
}

void AT_IssueTask_TYBMX_QH::JudgeWinAction() {
    // The flag blocks both a second win panel and further turns while the first panel is open, so
    // the solved position can't be undone before CompleteTask.
    if (judging_ || !IsTaskLive()) return;
    // Every figure is asked, not just the turned one, so a figure that started on 7 counts without
    // a tap. Missing figures are passed over and don't hold up the win.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_TYBMX_QH* figure = Figure(*this, i); figure && !figure->NowState()) return;
    judging_ = true;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
}

void AT_IssueTask_TYBMX_QH::StopTurning() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->RmL_AllAction();
}

void AT_IssueTask_TYBMX_QH::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    StopTurning();
}

void AT_IssueTask_TYBMX_QH::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    StopTurning();
}

QV_COMPONENT(AT_IssueTask_TYBMX_QH);
