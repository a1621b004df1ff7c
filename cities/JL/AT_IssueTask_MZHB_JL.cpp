/*
 * Runs a guessing task in which one person is the right one. The grant draws chooseNum, and a tap
 * is compared with it: a match shows the win and completes the task, a miss leads to a retry or a
 * manual failure. The people's boxes are off while a result is showing.
 */
#include "cities/JL/AT_IssueTask_MZHB_JL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_MZHB_JL::Describe(engine::Fields<AT_IssueTask_MZHB_JL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("chooseNum", &AT_IssueTask_MZHB_JL::chooseNum);
}

int AT_IssueTask_MZHB_JL::DrawRight(int count) {
    // With five items the draw gives 0 to 3.
    return engine::Random::Int(0, count - 1);
}

void AT_IssueTask_MZHB_JL::OnTriggerGranted() {
    chooseNum = DrawRight(static_cast<int>(ATelements.size()));
}

void AT_IssueTask_MZHB_JL::ChangePeopleBoxState(bool on) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(on);
}

void AT_IssueTask_MZHB_JL::ClickAchieveItem(int index) {
    if (IsTaskOver()) return;
    // With the boxes off, no second person can be tapped while the pop-ups are open.
    ChangePeopleBoxState(false);
    if (index == chooseNum) {
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                // The task is completed before the boxes come back on, so later
                                // taps are stopped by the check at the top.
                                CompleteTask({0, 0, 0});
                                InitPeopleChat();
                                ChangePeopleBoxState(true);
                            }));
        return;
    }
    // The first callback is the retry and the second gives up. Both ask again whether the task is
    // over, since it may have ended while the pop-up was open; chooseNum is not drawn again.
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this,
                                    [this] {
                                        if (!IsTaskOver()) ChangePeopleBoxState(true);
                                    }),
                      engine::Guard(this, [this] {
                          if (!IsTaskOver()) TaskManualFail();
                          InitPeopleChat();
                      }));
}

void AT_IssueTask_MZHB_JL::InitPeopleChat() {
    // Each person gets their own line back, whichever way the task ended.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->Init_Chat(true, item->chatStr);
}

void AT_IssueTask_MZHB_JL::GameAgain() {
    ChangePeopleBoxState(true);
}

QV_COMPONENT(AT_IssueTask_MZHB_JL);
