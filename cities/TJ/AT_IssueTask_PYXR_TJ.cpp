/*
 * Plays a counting quiz as timed rounds. ChangeRound builds the sequence of a round: figures
 * cross, child and parent talk, then number bubbles open with WinAction and FailAction as their
 * outcomes. A right answer leads to the next round after a short reply, or to the win pop-up after
 * the last; a wrong one leads to GameAgain or to manual failure. roundTimes is raised as soon as a
 * round is built, so it is already 1 while round 0 plays. BeforeTriggerChat keeps the speakers'
 * own lines, and InitStartChat puts them back after the show.
 */
#include "cities/TJ/AT_IssueTask_PYXR_TJ.h"

#include <string>

#include "cities/TJ/AT_TaskItem_PYXR_TJ.h"
#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_PYXR_TJ::Describe(engine::Fields<AT_IssueTask_PYXR_TJ>& f) {
    using T = AT_IssueTask_PYXR_TJ;
    f.Base<AT_IssueTask>();
    f.Field("aT_TaskItem_PYXR_TJs", &T::aT_TaskItem_PYXR_TJs);
    f.Field("movePart", &T::movePart);
    f.Field("moveEnds", &T::moveEnds);
    f.Field("chooseNums", &T::chooseNums);
    f.Field("sonChatInfo", &T::sonChatInfo);
    f.Field("answerChatInfo", &T::answerChatInfo);
    f.Field("paopao", &T::paopao);
    f.Field("paopaoBtn", &T::paopaoBtn);
    f.Field("paopaoNums", &T::paopaoNums);
    f.Field("trigger", &T::trigger);
    f.Field("triggerEC", &T::triggerEC);
    f.Field("box", &T::box);
    f.Field("closeButton", &T::closeButton);
    f.Method("InitPYXR", &T::InitPYXR);
    f.Method("InitTri", &T::InitTri);
}

namespace tween = engine::tween;

namespace {
// How long the figures of each round take to cross the stage.
constexpr float kCrossing[] = {4, 6, 7, 7};
// The right bubble of each round.
constexpr int kRightBubble[] = {1, 0, 2, 1};
}  // namespace

AT_TaskItem_PYXR_TJ* AT_IssueTask_PYXR_TJ::Child() const {
    return nodesteps::At(aT_TaskItem_PYXR_TJs, 0);
}

AT_TaskItem_PYXR_TJ* AT_IssueTask_PYXR_TJ::Mother() const {
    return nodesteps::At(aT_TaskItem_PYXR_TJs, 1);
}

void AT_IssueTask_PYXR_TJ::OnCreate() {
    AT_IssueTask::OnCreate();
    // Two elements take taps: trigger, wired here, opens the panel, while triggerEC, wired in
    // InitTri, accepts the task.
    if (ElementContent* opener = trigger.Get())
        opener->AddL_ClickAction(engine::Action::From(engine::Guard(this, [] {
            if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                level->Click_OpenGamePanel(kGameID);
        })));
    father_.SetAll(NumberBubbles_TJ::kHidden);
}

void AT_IssueTask_PYXR_TJ::InitPYXR() {
    if (tjsteps::SlotFinished(kGateSlot)) return;
    // The giver's form hides its marks: the task cannot be taken yet.
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->Init_Chat(false, "");
    nodesteps::SetShown(box, false);
}

void AT_IssueTask_PYXR_TJ::InitTri() {
    nodesteps::SetShown(box, true);
    if (ElementContent* opener = triggerEC.Get())
        opener->SetL_ClickAction(
            engine::Action::Bind(this, &AT_IssueTask_PYXR_TJ::ClickTriggerEle));
}

void AT_IssueTask_PYXR_TJ::OnTriggerGranted() {
    givertask::LoadTexts(sonChatInfo, kFirstSonText);
    givertask::LoadTexts(answerChatInfo, kFirstAnswerText);
}

void AT_IssueTask_PYXR_TJ::BeforeTriggerChat(ATTriggerChatModel& /*bubble*/) {
    // Kept because WinAction later overwrites the giver's chatStr with the father's replies.
    if (AT_TriggerElement* giver = triggerEle.Get()) startTriggerChat = giver->chatStr;
    tjsteps::KeepLines(aT_TaskItem_PYXR_TJs, startChat);
}

void AT_IssueTask_PYXR_TJ::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // The show starts on the tap that turns isTaskTrigger from false to true. A refused tap or a
    // later one stops here, so no second show is queued.
    if (wasTriggered || !isTaskTrigger) return;
    Later(kStartDelay, [this] {
        FatherEnds();
        ChangeRound();
    });
}

void AT_IssueTask_PYXR_TJ::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = TakeItem(i)) tjsteps::SetBox(item->ElementContent(), true);
}

void AT_IssueTask_PYXR_TJ::Later(float seconds, std::function<void()> fn) {
    PXUtils::TimeTween(seconds, {},
                       engine::Guard(this,
                                     [this, fn = std::move(fn)] {
                                         // Tested when the time is up, not when the call is
                                         // queued, so a reply still pending as the task ends is
                                         // dropped.
                                         if (!IsTaskOver()) fn();
                                     }))
        .SetTarget(this);
}

// ---- who says what --------------------------------------------------------------

void AT_IssueTask_PYXR_TJ::FatherSays(const std::string& line) {
    ATTriggerChatModel* bubble = chatModel.Get();
    AT_TriggerElement* giver = triggerEle.Get();
    if (!bubble || !giver) return;
    bubble->ShowChat(givertask::ChatAnchor(giver), line, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
}

void AT_IssueTask_PYXR_TJ::FatherEnds() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
}

void AT_IssueTask_PYXR_TJ::Says(AT_TaskItem_PYXR_TJ* who, const std::string& line, int style) {
    if (!who) return;
    if (style >= 0) who->ClickChangeChatColor(style);
    who->chatStr = line;
    who->ClickChat();
}

void AT_IssueTask_PYXR_TJ::Ends(AT_TaskItem_PYXR_TJ* who) {
    if (who) who->CloseChat();
}

// ---- the rounds ----------------------------------------------------------------

engine::Sequence& AT_IssueTask_PYXR_TJ::RoundSequence(int round) {
    switch (round) {
        case 0:
            return seq;
        case 1:
            return seq1;
        case 2:
            return seq2;
        default:
            return seq3;
    }
}

void AT_IssueTask_PYXR_TJ::ChangeRound() {
    engine::Log::Info("ChangeRound:" + std::to_string(roundTimes));
    const int round = roundTimes;
    // After a full show roundTimes is 4, so a further call does nothing until GameAgain sets it to
    // 0.
    if (round >= kRounds) return;
    for (int r = 0; r < kRounds; ++r) {
        // All four are replaced, not just this round's, so nothing of an earlier attempt keeps
        // running: a retry after a wrong answer in round 2 also clears seq1 and seq2.
        RoundSequence(r).Kill();
        RoundSequence(r) = tween::NewSequence();
    }
    engine::Sequence& s = RoundSequence(round);
    // The lists are read by fixed index from here on: moveEnds and chooseNums need an entry for
    // each round, sonChatInfo six entries and answerChatInfo four.
    const float crossed = kCrossing[round];
    if (engine::Node* part = nodesteps::At(movePart, round))
        s.Insert(0, tween::LocalMoveX(part, static_cast<float>(moveEnds[round]), crossed));
    auto at = [this, &s](float t, std::function<void()> fn) {
        s.InsertCallback(t, engine::Guard(this, std::move(fn)));
    };
    const bool fatherAnswers = round < 2;
    const int question = round;  // sonChatInfo 0..3
    // The talk is timed from the end of the crossing. In round 0 that is 4 s: the child calls at
    // 4, the parent answers at 6, the question comes at 8 and the bubbles open at 11. In round 3
    // the same steps fall at 7, 9, 11 and 14.
    at(crossed, [this, fatherAnswers] {
        if (fatherAnswers) {
            FatherEnds();
            Says(Child(), sonChatInfo[4], 1);
        } else {
            Says(Child(), sonChatInfo[5], 1);
        }
    });
    at(crossed + 2, [this, fatherAnswers] {
        Ends(Child());
        if (fatherAnswers)
            FatherSays(answerChatInfo[3]);
        else
            Says(Mother(), answerChatInfo[3], 1);
    });
    at(crossed + 4, [this, question] {
        if (AT_TaskItem_PYXR_TJ* child = Child()) {
            child->Init_Chat(true, sonChatInfo[question]);
            child->ClickChat();
        }
    });
    at(crossed + 7, [this, round, fatherAnswers] {
        // Uses the captured round, since roundTimes has moved on by the time this runs.
        const std::vector<int>& numbers = chooseNums[round];
        auto win = engine::Guard(this, [this] { WinAction(); });
        auto fail = engine::Guard(this, [this] { FailAction(); });
        if (fatherAnswers) {
            FatherEnds();
            Ends(Child());
            // The right index is a position in numbers, not a number: with the default lists,
            // round 0 has {3, 4, 6} and index 1, so 4 is right. In round 2 the mother gets {5, 3,
            // 2} and index 2, so 2 is right.
            InitPaopaoNums(numbers, kRightBubble[round], win, fail);
            father_.Open();
            return;
        }
        Ends(Child());
        if (round == 2) Ends(Mother());
        if (AT_TaskItem_PYXR_TJ* mother = Mother()) {
            mother->InitPaopaoNums(numbers, kRightBubble[round], win, fail);
            mother->ShowChoose();
        }
    });
    s.SetTarget(this);
    ++roundTimes;
}

void AT_IssueTask_PYXR_TJ::WinAction() {
    if (IsTaskOver()) return;
    // roundTimes is one ahead of the round just answered: 1 and 2 belong to the father's rounds, 3
    // and 4 to the mother's. After round 1 it is 2, so the reply is answerChatInfo[1].
    switch (roundTimes) {
        case 1:
        case 2:
            if (AT_TriggerElement* giver = triggerEle.Get())
                giver->chatStr = answerChatInfo[roundTimes - 1];
            FatherSays(answerChatInfo[roundTimes - 1]);
            Later(kReplyDelay, [this] {
                FatherEnds();
                ChangeRound();
            });
            return;
        case 3:
            Says(Mother(), answerChatInfo[2]);
            Later(kReplyDelay, [this] {
                Ends(Mother());
                ChangeRound();
            });
            return;
        case 4:
            InitStartChat();
            panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                    CompleteTask({0, 0, 0});
                                    nodesteps::SetShown(closeButton, false);
                                }));
            return;
        default:
            return;
    }
}

void AT_IssueTask_PYXR_TJ::FailAction() {
    if (IsTaskOver()) return;
    ShowPanelLoseFlow(kLossText, kAgainText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                          TaskManualFail();
                          chatOffset = ChatOffset::left;
                          InitStartChat();
                      }));
}

void AT_IssueTask_PYXR_TJ::GameAgain() {
    if (IsTaskOver()) return;
    InitGame();
    // Without this a wrong answer in round 3 would leave 4 here, and ChangeRound would return
    // without a show.
    roundTimes = 0;
    InitATItem();
    ChangeRound();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr) bar->AddTime(achievementID);
}

void AT_IssueTask_PYXR_TJ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // A paused sequence fires no further callbacks, so no question or bubble opens after the time
    // is up. Replies queued through Later are not paused here and rely on its IsTaskOver test.
    for (int r = 0; r < kRounds; ++r) RoundSequence(r).Pause();
    CloseBothSets();
    InitStartChat();
}

void AT_IssueTask_PYXR_TJ::CloseBothSets() {
    father_.Close();
    // The mother's bubbles would still take an answer of the ended show.
    if (AT_TaskItem_PYXR_TJ* mother = Mother()) mother->CloseChoose();
}

void AT_IssueTask_PYXR_TJ::TaskGot() {
    AT_IssueTask::TaskGot();
    if (isTaskGet) nodesteps::SetShown(closeButton, true);
}

void AT_IssueTask_PYXR_TJ::InitStartChat() {
    for (int i = 0; i < static_cast<int>(aT_TaskItem_PYXR_TJs.size()); ++i) {
        AT_TaskItem_PYXR_TJ* item = nodesteps::At(aT_TaskItem_PYXR_TJs, i);
        if (!item) continue;
        item->ClickChangeChatColor(0);
        // Relies on the lines kept by BeforeTriggerChat, in the same order; a figure past the end
        // of that list gets an empty line.
        item->Init_Chat(true,
                        i < static_cast<int>(startChat.size()) ? startChat[i] : std::string());
    }
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->chatStr = startTriggerChat;
}

void AT_IssueTask_PYXR_TJ::InitGame() {
    // Moves the parts of all rounds, played or not, so a retry has each start at x 100. With the
    // default moveEnds, round 0 then runs from 100 to -100, 200 units in 4 s.
    for (const auto& p : movePart)
        if (engine::Node* part = p.Get()) part->SetLocalPosition(kStagedAt);
}

QV_COMPONENT(AT_IssueTask_PYXR_TJ);
