/*
 * Runs a sequence puzzle in which eight bubbles on two carriers must be pressed in the order held
 * by rightChoose, with nowPos as the progress through it. OnCreate binds the presses to
 * ClickPaopao, BeforeTriggerChat saves the performers' lines, and InitATItem replaces four of them
 * with clues. A wrong press leads to a pop-up offering GameAgain or TaskManualFail; the last right
 * one leads through ShowFlower and TapFlower to the win. The saved lines return when the task
 * completes or fails.
 */
#include "cities/TJ/AT_IssueTask_XH_TJ.h"

#include "cities/TJ/AT_TaskItem_XH_TJ.h"
#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_XH_TJ::Describe(engine::Fields<AT_IssueTask_XH_TJ>& f) {
    using T = AT_IssueTask_XH_TJ;
    f.Base<AT_IssueTask>();
    f.Field("aT_TaskItem_XH_TJs", &T::aT_TaskItem_XH_TJs);
    f.Field("rightChoose", &T::rightChoose);
    f.Field("chatInfo", &T::chatInfo);
    f.Field("lastChat", &T::lastChat);
    f.Field("flower", &T::flower);
    f.Field("trigger", &T::trigger);
    f.Field("closeButton", &T::closeButton);
    f.Method("CloseChat", &T::CloseChat);
}

AT_TaskItem_XH_TJ* AT_IssueTask_XH_TJ::Performer(int i) const {
    return nodesteps::At(aT_TaskItem_XH_TJs, i);
}

void AT_IssueTask_XH_TJ::OnCreate() {
    AT_IssueTask::OnCreate();
    if (ElementContent* opener = trigger.Get())
        opener->AddL_ClickAction(engine::Action::From(engine::Guard(this, [] {
            if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                level->Click_OpenGamePanel(kGameID);
        })));
    nodesteps::SetShown(flower, false);
    // Bubble i of carrier c is pick c * kBubblesPerCarrier + i.
    for (int carrier = 0; carrier < 2; ++carrier)
        if (AT_TaskItem_XH_TJ* item = Performer(carrier))
            nodesteps::BindPresses(item->paopaoBtn, this, [this, carrier](int i) {
                // Press 3 on carrier 1 becomes 1 * 4 + 3 = 7, the numbering rightChoose uses.
                ClickPaopao(carrier * kBubblesPerCarrier + i);
            });
}

void AT_IssueTask_XH_TJ::OnTriggerGranted() {
    givertask::LoadTexts(chatInfo, kFirstClueText);
    // LoadTexts works on a vector, so the single line is wrapped in one and taken out again.
    std::vector<std::string> reaction{lastChat};
    givertask::LoadTexts(reaction, kReactionText);
    lastChat = reaction[0];
}

void AT_IssueTask_XH_TJ::BeforeTriggerChat(ATTriggerChatModel& /*bubble*/) {
    // This has to run before InitATItem puts clues over some lines, or InitStartChat and GameAgain
    // would not have the original ones to restore.
    tjsteps::KeepLines(aT_TaskItem_XH_TJs, startChatInfo);
}

void AT_IssueTask_XH_TJ::SetLine(int i, int style, const std::string& line) {
    AT_TaskItem_XH_TJ* item = Performer(i);
    if (!item) return;
    // A negative style keeps the bubble's present look and changes only the text.
    if (style >= 0) item->ClickChangeChatColor(style);
    item->Init_Chat(true, line);
}

void AT_IssueTask_XH_TJ::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = TakeItem(i)) tjsteps::SetBox(item->ElementContent(), true);
    // Clues 0 to 3 go to performers 7, 5, 4 and 2; with fewer than four texts, none is set.
    // GameAgain repeats this mapping, so the two must change together.
    if (chatInfo.size() >= 4) {
        SetLine(7, 1, chatInfo[0]);
        SetLine(5, 1, chatInfo[1]);
        SetLine(4, 1, chatInfo[2]);
        SetLine(2, 1, chatInfo[3]);
    }
    for (int carrier = 0; carrier < 2; ++carrier)
        if (AT_TaskItem_XH_TJ* item = Performer(carrier))
            if (ElementContent* content = item->ElementContent())
                content->SetL_ClickAction(
                    engine::Action::Bind(this, &AT_IssueTask_XH_TJ::OpenBothSets));
}

void AT_IssueTask_XH_TJ::OpenBothSets() {
    if (AT_TaskItem_XH_TJ* first = Performer(0)) first->ShowChoose();
    PXUtils::TimeTween(kSecondSetDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         // The task may end within the half second, and the second
                                         // set must not open then.
                                         if (IsTaskOver()) return;
                                         if (AT_TaskItem_XH_TJ* second = Performer(1))
                                             second->ShowChoose();
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_XH_TJ::CloseBothSets() {
    for (int carrier = 0; carrier < 2; ++carrier)
        if (AT_TaskItem_XH_TJ* item = Performer(carrier)) item->CloseChoose();
}

int AT_IssueTask_XH_TJ::nowPowNum() const {
    // Past the last pick this gives -1, which matches no bubble.
    return nowPos >= 0 && nowPos < static_cast<int>(rightChoose.size()) ? rightChoose[nowPos] : -1;
}

void AT_IssueTask_XH_TJ::ClickPaopao(int index) {
    // After the eighth right press nowPos equals the size, so later presses are dropped.
    if (IsTaskOver() || nowPos >= static_cast<int>(rightChoose.size())) return;
    if (index != nowPowNum()) {
        CloseBothSets();
        // Performers 2 to 7 react; the carriers 0 and 1 are left out.
        for (int i = 2; i < 8; ++i) {
            SetLine(i, 1, lastChat);
            if (AT_TaskItem_XH_TJ* item = Performer(i)) item->ClickChat();
        }
        ShowPanelLoseFlow(kLossText, kAgainText, achievementID,
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    // With the default order the second press must be 7: carrier 7 / 4 = 1, bubble 7 - 4 = 3.
    const int carrier = index / kBubblesPerCarrier;
    if (AT_TaskItem_XH_TJ* item = Performer(carrier))
        item->ClosePaopao(index - carrier * kBubblesPerCarrier);
    if (++nowPos == static_cast<int>(rightChoose.size())) ShowFlower();
}

void AT_IssueTask_XH_TJ::ShowFlower() {
    engine::Node* f = flower.Get();
    if (!f) return;
    f->SetActive(true);
    engine::tween::LocalMoveTo(f, kFlowerAt, kFlowerSeconds);
    AT_TaskItem* item = f->GetComponent<AT_TaskItem>();
    if (ElementContent* content = item ? item->ElementContent() : nullptr) {
        // The flower takes taps as soon as it starts gliding, not after the 0.8 seconds.
        content->SetBoxState(true);
        content->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_XH_TJ::TapFlower));
    }
}

void AT_IssueTask_XH_TJ::TapFlower() {
    if (IsTaskOver()) return;
    engine::Node* f = flower.Get();
    AT_TaskItem* item = f ? f->GetComponent<AT_TaskItem>() : nullptr;
    if (item) {
        // The box goes off here because the task is completed only in the pop-up's callback, so
        // IsTaskOver alone would not stop a second tap.
        tjsteps::SetBox(item->ElementContent(), false);
        item->TaskMoveUp({0, 0, 0}, false, nullptr);
    }
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            CompleteTask({0, 0, 0});
                            nodesteps::SetShown(flower, false);
                            nodesteps::SetShown(closeButton, false);
                        }));
}

void AT_IssueTask_XH_TJ::GameAgain() {
    if (IsTaskOver()) return;
    CloseBothSets();
    // Progress starts over even when the check below leaves the lines alone.
    nowPos = 0;
    if (chatInfo.size() < 4 || startChatInfo.size() < 8) return;
    // The two who only react keep the style the failure gave them.
    SetLine(7, 1, chatInfo[0]);
    SetLine(6, -1, startChatInfo[6]);
    SetLine(5, 1, chatInfo[1]);
    SetLine(4, 1, chatInfo[2]);
    SetLine(3, -1, startChatInfo[3]);
    SetLine(2, 1, chatInfo[3]);
}

void AT_IssueTask_XH_TJ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    InitStartChat();
}

void AT_IssueTask_XH_TJ::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    InitStartChat();
}

void AT_IssueTask_XH_TJ::CloseTask() {
    AT_IssueTask::CloseTask();
    CloseBothSets();
}

void AT_IssueTask_XH_TJ::InitStartChat() {
    // Style 0 for everybody, which also undoes the style 1 that clues and reactions set.
    for (int i = 0; i < static_cast<int>(aT_TaskItem_XH_TJs.size()); ++i)
        SetLine(i, 0,
                i < static_cast<int>(startChatInfo.size()) ? startChatInfo[i] : std::string());
}

void AT_IssueTask_XH_TJ::TaskGot() {
    AT_IssueTask::TaskGot();
    // The button appears only if the base call really took the task.
    if (isTaskGet) nodesteps::SetShown(closeButton, true);
}

void AT_IssueTask_XH_TJ::CloseChat() {
    for (const auto& p : aT_TaskItem_XH_TJs)
        if (AT_TaskItem_XH_TJ* item = p.Get()) item->CloseChat();
}

QV_COMPONENT(AT_IssueTask_XH_TJ);
