/*
 * Hooks a pick onto each of the three items in place of the find and settles the task on one tap.
 * Pick compares the tapped index with win, then hands over to pop-ups whose callbacks complete,
 * fail or restart the task. From the tap until GameAgain, deciding_ holds off further picks.
 */
#include "cities/YN/AT_IssueTask_JCZB_YN.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_JCZB_YN::Describe(engine::Fields<AT_IssueTask_JCZB_YN>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_JCZB_YN::InitATItem() {
    win = engine::Random::Int(0, kItems);
    // The frame's preparation, each tap then the pick instead of a find.
    AT_IssueTask::InitATItem();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent())
                content->SetL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this, i] { Pick(i); })));
}

void AT_IssueTask_JCZB_YN::Pick(int i) {
    if (deciding_ || IsTaskOver()) return;
    // The tapped item stops taking taps, right or wrong, and GameAgain itself does not switch it
    // back on.
    if (AT_TaskItem* item = ItemAt(i))
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    deciding_ = true;
    if (i == win) {
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                CompleteTask({0, 0, 0});
                            }));
        return;
    }
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_JCZB_YN::GameAgain() {
    // Cleared before the task starts over, or Pick would ignore every tap of the new round.
    deciding_ = false;
    if (IsTaskOver()) return;
    AT_IssueTask::ClickTriggerEle();
}

void AT_IssueTask_JCZB_YN::CompleteTask(engine::Vec3 position) {
    // A second completion stops here, before the base runs again.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    for (int i = 0; i < kItems; ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        if (::ElementContent* content = item->ElementContent()) content->RmL_AllAction();
        item->Init_Chat(false, "");
    }
}

QV_COMPONENT(AT_IssueTask_JCZB_YN);
