/*
 * Moves sliders along tracks of nodes and compares their stops with a target set. Both tap
 * handlers end in Move, ClickToMove without judging and ClickAchieveItem with it. Move reads
 * nowPos and plusNum, starts a tween and writes them back when it ends, so a win is found on
 * arrival. OnCreate has to fill these lists before the first tap.
 */
#include "cities/YN/AT_IssueTask_LHHLS_YN.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_LHHLS_YN::Describe(engine::Fields<AT_IssueTask_LHHLS_YN>& f) {
    using T = AT_IssueTask_LHHLS_YN;
    f.Base<AT_IssueTask>();
    f.Field("pos1", &T::pos1);
    f.Field("pos2", &T::pos2);
    f.Field("pos3", &T::pos3);
    f.Field("pos4", &T::pos4);
}

void AT_IssueTask_LHHLS_YN::OnCreate() {
    AT_IssueTask::OnCreate();
    posList = {pos1, pos2, pos3, pos4};
    // A track of the wrong length is only logged; Move checks its target against the track's real
    // size, so a short track just stops its slider early.
    for (const auto& track : posList)
        if (track.size() != kStops) engine::Log::Error("AT_IssueTask_LHHLS_YN: 轨道应有8个位置");
    plusNum = {1, 1, 1, 1};
    // From here slider 0 needs twelve taps: five up from 2 to 7, then seven down to 0. Sliders 1,
    // 2 and 3 need one, two and three.
    nowPos = {2, 1, 3, 4};
    finalPos = {0, 2, 5, 7};
}

void AT_IssueTask_LHHLS_YN::InitClickMove() {
    taps_ = true;
    for (int i = 0; i < kSliders; ++i) {
        AT_TaskItem* slider = ItemAt(i);
        ::ElementContent* content = slider ? slider->ElementContent() : nullptr;
        if (!content) continue;
        content->SetBoxState(true);
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, i] { ClickToMove(i); })));
    }
}

void AT_IssueTask_LHHLS_YN::ClickToMove(int clickItemIndex) {
    Move(clickItemIndex, false);
}

void AT_IssueTask_LHHLS_YN::ClickAchieveItem(int clickItemIndex) {
    Move(clickItemIndex, true);
}

void AT_IssueTask_LHHLS_YN::Move(int i, bool judged) {
    if (i < 0 || i >= kSliders || i >= static_cast<int>(posList.size())) return;
    AT_TaskItem* slider = ItemAt(i);
    ::ElementContent* content = slider ? slider->ElementContent() : nullptr;
    const int target = nowPos[i] + plusNum[i];
    if (!content || target < 0 || target >= static_cast<int>(posList[i].size())) return;
    engine::Node* stop = posList[i][target].Get();
    if (!stop) return;
    // Off until the tween ends: nowPos changes only then, so a second tap in between would start
    // from the old stop.
    content->SetBoxState(false);
    engine::tween::MoveTo(slider->GetNode(), stop->Position(), kMoveSeconds)
        .OnComplete(engine::Guard(this, [this, i, target, judged] {
            if (taps_)
                if (AT_TaskItem* s = ItemAt(i))
                    if (::ElementContent* c = s->ElementContent()) c->SetBoxState(true);
            // Reaching 7 makes the step -1, so the next target is 6; reaching 0 makes it 1 again.
            if (target == kStops - 1 || target == 0) plusNum[i] = -plusNum[i];
            nowPos[i] = target;
            // Judged only while the task runs, and once a win.
            if (judged && isTaskTrigger && !IsTaskOver() && !winning_ && IsWin()) Win();
        }));
}

void AT_IssueTask_LHHLS_YN::Win() {
    winning_ = true;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({0, 0, 0}); }));
}

void AT_IssueTask_LHHLS_YN::ClickTriggerEle() {
    // Only the tap that turns isTaskTrigger on is checked below; replays of the request are not.
    const bool wasGiven = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // Moved onto the targets before the task was handed out: won at once.
    if (!wasGiven && isTaskTrigger && !winning_ && IsWin()) Win();
}

bool AT_IssueTask_LHHLS_YN::IsWin() const {
    return nowPos == finalPos;
}

void AT_IssueTask_LHHLS_YN::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    for (int i = 0; i < kSliders; ++i)
        if (AT_TaskItem* slider = ItemAt(i))
            if (::ElementContent* content = slider->ElementContent()) content->RmL_AllAction();
    // Comes last, as the removal above would strip the new taps too, and so that taps_ ends true
    // even if the base call ran TaskEnd.
    InitClickMove();
}

void AT_IssueTask_LHHLS_YN::TaskEnd() {
    AT_IssueTask::TaskEnd();
    // A failed task's sliders stay where they are, without taps.
    taps_ = false;
}

QV_COMPONENT(AT_IssueTask_LHHLS_YN);
