/*
 * Plays the hotel check-in as a chain of rounds steered by flags. ChangeRound draws an answer into
 * nowPos and has the giver announce it; the end of that bubble sets isShowPaopao, which lets the
 * next tap on the giver open the choice. ClickPaopao compares the pick with nowPos and leads to
 * another round, the win or the lose flow. The callbacks of the result panels run later, so those
 * that complete or restart the task check IsTaskOver first.
 */
#include "cities/HB/AT_IssueTask_FGJX_HB.h"

#include <algorithm>

#include "cities/HB/AT_TaskItem_FGJX_HB.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_FGJX_HB::Describe(engine::Fields<AT_IssueTask_FGJX_HB>& f) {
    using T = AT_IssueTask_FGJX_HB;
    f.Base<AT_PanelGameTask>();
    f.Field("paopao", &T::paopao);
    f.Field("allPaopao", &T::allPaopao);
    f.Field("skipButton", &T::skipButton);
    f.Field("game6_FGJX_HB", &T::gamePanel);
    f.Method("ClickTrigger", &T::ClickTrigger);
}

using nodesteps::SetShown;

// The lines pair up through peopleList, not by position: announcement 1 (4 in the afternoon)
// belongs to guest 3, whose line says 04:00.
AT_IssueTask_FGJX_HB::AT_IssueTask_FGJX_HB()
    : npcChat{"现在是北京时间下午2点。", "现在是北京时间下午4点。", "现在是北京时间傍晚5点。",
              "现在是北京时间晚上8点。"},
      guestChat{"我的入住时间是： 15:00", "我的入住时间是： 20:00", "我的入住时间是： 11:00",
                "我的入住时间是： 04:00"} {
    // The souvenir waits at the giver in the panel.
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_FGJX_HB::OnCreate() {
    AT_PanelGameTask::OnCreate();
    // Choice j stands for the answer that paopaoList sends to it.
    for (int a = 0; a < kRounds; ++a) {
        engine::Node* choice = nodesteps::At(allPaopao, paopaoList[static_cast<size_t>(a)]);
        auto* b = choice ? choice->GetComponent<engine::Button>() : nullptr;
        // The handler carries the answer, not the node's position: node 3 reports answer 1, which
        // ClickPaopao can compare with nowPos directly.
        if (b) b->Clicked().Add(engine::Guard(this, [this, a] { ClickPaopao(a); }));
    }
}

AT_TaskItem_FGJX_HB* AT_IssueTask_FGJX_HB::Guest(int i) const {
    return dynamic_cast<AT_TaskItem_FGJX_HB*>(ItemAt(i));
}

void AT_IssueTask_FGJX_HB::SetGuestColours(int type) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_FGJX_HB* guest = Guest(i)) guest->ClickChangeChatColor(type);
}

void AT_IssueTask_FGJX_HB::SetGiverBox(bool on) {
    AT_TriggerElement* giver = triggerEle.Get();
    if (::ElementContent* content = giver ? giver->ElementContent() : nullptr)
        content->SetBoxState(on);
}

// ---- opening and the grant ------------------------------------------------------------

void AT_IssueTask_FGJX_HB::ClickTrigger() {
    givertask::LoadTexts(npcChat, kFirstNpcText);
    givertask::LoadTexts(guestChat, kFirstGuestText);
    hbsteps::OpenPanel(kGameID);
    // With the game running, the guests keep their game colour and click actions; what follows is
    // for a visit outside it, when a tapped guest just says its line.
    if (isTriggerTask) return;
    SetGuestColours(0);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_FGJX_HB* guest = Guest(i))
            if (::ElementContent* content = guest->ElementContent())
                content->SetL_ClickAction(engine::Action::Bind(static_cast<ChatElement*>(guest),
                                                               &ChatElement::ClickChat));
}

// Keeps the guests' present lines so that InitChat can put them back after a loss. A missing guest
// still gets an empty entry, which keeps the indices of startChat in step with ATelements.
void AT_IssueTask_FGJX_HB::OnTriggerGranted() {
    startChat.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* guest = ItemAt(i);
        startChat.push_back(guest ? guest->chatStr : std::string());
    }
    SetShown(skipButton, true);
}

void AT_IssueTask_FGJX_HB::AfterTriggerChat(ATTriggerChatModel* bubble) {
    (void)bubble;
    if (IsGameLive()) ChangeRound();
}

void AT_IssueTask_FGJX_HB::BeforeReplayChat(ATTriggerChatModel& bubble) {
    (void)bubble;
    // The choice opens once the round's announcement is over, and a further tap while it is open
    // does not start the growth again.
    if (isShowPaopao && !isShowing && IsGameLive()) ShowPaopao();
}

void AT_IssueTask_FGJX_HB::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem_FGJX_HB* guest = Guest(i);
        if (!guest) continue;
        nodesteps::SetLocalZ(guest->GetNode(), -4);
        guest->InitControlAndID(this);
        if (::ElementContent* content = guest->ElementContent()) content->SetBoxState(true);
        // The game's line replaces the guest's own one; a guest beyond the end of guestChat gets
        // an empty line.
        guest->Init_Chat(true, i < static_cast<int>(guestChat.size())
                                   ? guestChat[static_cast<size_t>(i)]
                                   : std::string());
        BindItemClick(i);
        // Colour 1 is the guests' look during the game; SetGuestColours(0) takes it back when the
        // game is won, skipped or given up.
        guest->ClickChangeChatColor(1);
    }
}

void AT_IssueTask_FGJX_HB::ClickAchieveItem(int index) {
    if (AT_TaskItem_FGJX_HB* guest = Guest(index)) guest->ClickChat();
}

// ---- rounds -------------------------------------------------------------------------

void AT_IssueTask_FGJX_HB::ChangeRound() {
    // An empty usedNum must stop here, as there would be nothing to draw from.
    if (findTimes >= kRounds || usedNum.empty()) return;
    roundsStarted_ = true;
    const int at = engine::Random::Int(0, static_cast<int>(usedNum.size()));
    nowPos = usedNum[static_cast<size_t>(at)];
    // Erasing the drawn answer keeps it from coming twice: from {0, 1, 2, 3} position 1 gives
    // answer 1 and leaves {0, 2, 3}, where position 1 would give answer 2.
    usedNum.erase(usedNum.begin() + at);
    triggerChatStr = nowPos < static_cast<int>(npcChat.size())
                         ? npcChat[static_cast<size_t>(nowPos)]
                         : std::string();
    // The giver's box stays off while the announcement runs; the callback below turns it back on.
    SetGiverBox(false);
    isChatAni = true;
    auto announced = engine::Guard(this, [this] {
        isShowPaopao = true;
        isChatAni = false;
        SetGiverBox(true);
    });
    ATTriggerChatModel* bubble = chatModel.Get();
    // Without a bubble nothing would call back, so the round is readied at once and doesn't stall.
    if (!bubble) {
        announced();
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), triggerChatStr, GetChatStr(),
                     announced, true, ChatOffset::mid);
}

void AT_IssueTask_FGJX_HB::ShowPaopao() {
    isShowing = true;
    // The bubble's open size is its size in the panel's pixels.
    engine::tween::OptionalScaleTo(paopao.Get(), 1.0f, kBubbleSeconds);
}

void AT_IssueTask_FGJX_HB::ClosePaopao() {
    isShowing = false;
    engine::tween::OptionalScaleTo(paopao.Get(), 0.0f, kBubbleSeconds);
}

void AT_IssueTask_FGJX_HB::ClickPaopao(int index) {
    // ClosePaopao clears isShowing at once, so a second tap while the bubble is still shrinking is
    // dropped here.
    if (!isShowing || !IsGameLive() || index < 0 || index >= kRounds) return;
    // Cleared for right and wrong picks alike: the choice can't open again before another
    // announcement has ended.
    isShowPaopao = false;
    ClosePaopao();
    if (index != nowPos) {
        // The flag is down while the lose panel is up. GameAgain raises it for a retry; the other
        // callback gives the guests their own lines back and fails the task.
        isTriggerTask = false;
        ShowPanelLoseFlow(kWrongText, kAgainText, kSlot,
                          engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                              InitChat();
                              TaskManualFail();
                              SetShown(skipButton, false);
                          }));
        return;
    }
    const int guest = peopleList[static_cast<size_t>(index)];
    // The matched guest and its choice leave together: answer 1 hides guest 3 and choice node 3,
    // so the remaining rounds offer fewer picks.
    SetShown(ItemAt(guest), false);
    SetShown(allPaopao, paopaoList[static_cast<size_t>(index)], false);
    isExist[static_cast<size_t>(guest)] = false;
    findTimes += 1;
    if (findTimes < kRounds) {
        ChangeRound();
        return;
    }
    isTriggerTask = false;
    Win();
}

void AT_IssueTask_FGJX_HB::Win() {
    SetShown(skipButton, false);
    // The task is completed from the win panel's callback, not at the fourth right pick, so it can
    // still run out of time in between.
    panelsteps::ShowWin(kSlot, engine::Guard(this, [this] {
                            if (IsTaskOver()) return;  // timed out meanwhile
                            CompleteTask({0, 0, 0});
                            SetShown(skipButton, false);
                            SetGuestColours(0);
                        }));
}

// Starts over from the first round, whatever was solved before. The lose panel may outlast the
// task, in which case the retry does nothing.
void AT_IssueTask_FGJX_HB::GameAgain() {
    if (IsTaskOver()) return;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        SetShown(ItemAt(i), true);
        SetShown(allPaopao, i, true);
    }
    // Refilled before ChangeRound: after a wrong pick in the fourth round the list is empty, and
    // ChangeRound would return without starting anything.
    usedNum = {0, 1, 2, 3};
    findTimes = 0;
    isShowPaopao = false;
    isShowing = false;
    isTriggerTask = true;
    ChangeRound();
    SetShown(skipButton, true);
}

void AT_IssueTask_FGJX_HB::InitChat() {
    SetGuestColours(0);
    // Bounded by both lists, so with startChat still empty no line is touched.
    for (int i = 0;
         i < static_cast<int>(ATelements.size()) && i < static_cast<int>(startChat.size()); ++i)
        if (AT_TaskItem* guest = ItemAt(i))
            guest->Init_Chat(true, startChat[static_cast<size_t>(i)]);
}

void AT_IssueTask_FGJX_HB::CloseChat() {
    // isChatAni is true while an announcement runs; with no bubble to cut, nothing is marked for
    // ResumeAfterKeypad.
    if (!isChatAni) return;
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    isChatAni = false;
    // The bubble's end would have started a round or readied the choice.
    if (IsGameLive()) cutShowing_ = true;
}

void AT_IssueTask_FGJX_HB::ResumeAfterKeypad() {
    // Cleared on use, so a cut bubble is made up for once, and closing the keypad at other times
    // changes nothing.
    if (!cutShowing_) return;
    cutShowing_ = false;
    if (!IsGameLive()) return;
    // If the cut came before the first announcement, the rounds have yet to begin. Later the
    // answer is already in nowPos, so only the end of the announcement is made up; another
    // ChangeRound would draw a new answer and lose this one.
    if (!roundsStarted_) {
        ChangeRound();
        return;
    }
    isShowPaopao = true;
    SetGiverBox(true);
}

// Reaches the same win panel without the remaining rounds. The choice is closed and all guests are
// hidden first, as if each had been matched.
void AT_IssueTask_FGJX_HB::SkipGame() {
    if (!IsGameLive()) return;
    SetShown(skipButton, false);
    ClosePaopao();
    isTriggerTask = false;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) SetShown(ItemAt(i), false);
    panelsteps::ShowWin(kSlot, engine::Guard(this, [this] {
                            if (IsTaskOver()) return;
                            CompleteTask({0, 0, 0});
                            SetGuestColours(0);
                        }));
}

void AT_IssueTask_FGJX_HB::TaskTimeOut() {
    // The base ends the task first; then the open choice and the skip button are cleared away, as
    // neither has a game left to act on.
    AT_PanelGameTask::TaskTimeOut();
    ClosePaopao();
    SetShown(skipButton, false);
}

QV_COMPONENT(AT_IssueTask_FGJX_HB);
