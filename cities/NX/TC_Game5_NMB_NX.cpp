/*
 * Runs a fight of five timed rounds, each won by having the right staff size and sun place before
 * its time ends. StartGame takes the task and counts down, TitleIn then sets isStartGame, and
 * OnUpdate from there on either ticks the timer and calls CheckResult or steps to the next round.
 * The Z_To methods change isBig and currentPosIndex, which CheckResult reads on every ticking
 * frame. A hit clears the round's onlyOne flag; a flag still set when the time is up leads to
 * GameFail, and a hit in the last round to GameSuc.
 */
#include "cities/NX/TC_Game5_NMB_NX.h"

#include "cities/NX/AT_IssueTask_YGZ_NX.h"
#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void TC_Game5_NMB_NX::Describe(engine::Fields<TC_Game5_NMB_NX>& f) {
    using T = TC_Game5_NMB_NX;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_YGZ_NX", &T::aT_IssueTask_YGZ_NX);
    f.Field("NMW", &T::NMW);
    f.Field("ZiXia", &T::ZiXia);
    f.Field("pos", &T::pos);
    f.Field("Sun", &T::Sun);
    f.Field("pos_Sun", &T::pos_Sun);
    f.Field("bang", &T::bang);
    f.Field("fourButtonImage", &T::fourButtonImage);
    f.Field("huiheText", &T::huiheText);
    f.Field("nums", &T::nums);
    f.Field("zhalan", &T::zhalan);
    f.Method("Z_ToBig", &T::Z_ToBig);
    f.Method("Z_ToSamll", &T::Z_ToSamll);
    f.Method("Z_ToLeft", &T::Z_ToLeft);
    f.Method("Z_ToRight", &T::Z_ToRight);
}

namespace {

// The stance that wins a round: the staff's size and the sun's place, 0 to 2.
struct RoundRule {
    bool big;
    int sun;
};
// Indexed by round - 1: round 3 wants the small staff and the sun at place 1. No two entries are
// alike, so the stance that won one round never wins the next unchanged.
constexpr std::array<RoundRule, TC_Game5_NMB_NX::kRounds> kRules{
    {{true, 0}, {true, 2}, {false, 1}, {false, 0}, {false, 2}}};

}  // namespace

bool TC_Game5_NMB_NX::Hits(int round, bool big, int sunPlace) {
    // Rounds count from 1. The test keeps round - 1 inside kRules before the first round, when
    // index is 0, and after the last.
    if (round < 1 || round > kRounds) return false;
    const RoundRule& rule = kRules[round - 1];
    return rule.big == big && rule.sun == sunPlace;
}

TC_Game5_NMB_NX::TC_Game5_NMB_NX() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game5_NMB_NX::PanelTask() const {
    return aT_IssueTask_YGZ_NX.Get();
}

bool TC_Game5_NMB_NX::Live() const {
    const AT_IssueTask_YGZ_NX* task = aT_IssueTask_YGZ_NX.Get();
    return task && task->IsGameLive();
}

void TC_Game5_NMB_NX::OnStart() {
    BaseGamePanel::OnStart();
    // The opponent's own line, put back by CloseGame and InitNMWChat once the fight is over.
    if (ChatElement* nmw = NMW.Get()) nmwStartChat = nmw->chatStr;
}

void TC_Game5_NMB_NX::ShowButtons(bool shown) {
    nodesteps::SetShown(fourButtonImage, shown);
}

void TC_Game5_NMB_NX::MoveOpponent(int place) {
    // Places 0 to 4 belong to rounds 1 to 5; place 5 is where GameAgain puts the opponent before a
    // new try.
    engine::Node* to = nodesteps::At(pos, place);
    if (ChatElement* nmw = NMW.Get(); nmw && to) nmw->GetNode()->SetPosition(to->Position());
}

void TC_Game5_NMB_NX::SetOpponentBox(bool on) {
    if (ChatElement* nmw = NMW.Get())
        if (::ElementContent* content = nmw->ElementContent()) content->SetBoxState(on);
}

// The round title slides in, rises after 1 s, and with `thenStart` the
// fight runs 0.3 s later.
void TC_Game5_NMB_NX::TitleIn(bool thenStart) {
    engine::Node* title = huiheText.Get();
    // A title still moving from the last call would pull the same node against the new sequence.
    title_.Kill();
    engine::Sequence seq = engine::tween::NewSequence();
    if (title) {
        seq.Append(engine::tween::LocalMoveX(title, 0, 0.3f).SetEase(engine::Ease::OutBack));
        seq.AppendInterval(1);
        seq.Append(engine::tween::LocalMoveY(title, 350, 0.2f).SetEase(engine::Ease::Linear));
    }
    // The start is part of the title's sequence, so killing title_ also cancels it. With a title
    // it comes after 0.3 + 1 + 0.2 + 0.3 = 1.8 s, without one after 0.3 s.
    if (thenStart) {
        seq.AppendInterval(0.3f);
        seq.AppendCallback(engine::Guard(this, [this] {
            // The task may have ended while the title was moving.
            if (!Live()) return;
            isStartGame = true;
            ShowButtons(true);
        }));
    }
    seq.SetTarget(this);
    title_ = seq;
}

void TC_Game5_NMB_NX::StartGame(AT_IssueTask_YGZ_NX& task) {
    aT_IssueTask_YGZ_NX = &task;
    for (int i = 0; i < static_cast<int>(nmwHurtChat.size()); ++i)
        nmwHurtChat[i] = nxsteps::Text(kHurtFirstText + i, nmwHurtChat[i]);
    nmwSucChat = nxsteps::Text(kLoseLineText, nmwSucChat);
    // The close button stays away during the fight; CloseGame and OnTaskTimeOut bring it back.
    nodesteps::SetShown(obj_Close, false);
    SetOpponentBox(false);
    panelsteps::StartCountdown(0.2f, engine::Guard(this, [this] {
                                   if (Live()) TitleIn(true);
                               }));
}

void TC_Game5_NMB_NX::OnUpdate() {
    // While a round runs, index is its number; the step after round 5 makes it 6, which ends the
    // updates.
    if (!isStartGame || index > kRounds) return;
    // The frame that uses up the timer still checks the stance, so a hit there counts. The round
    // is judged only on the next frame.
    if (timer > 0) {
        timer -= engine::Time::DeltaTime();
        CheckResult();
        return;
    }
    timer = kRoundSeconds;
    // index still names the round just ended, which is also the place of the coming one: with
    // index 0 the opponent goes to place 0 for round 1.
    MoveOpponent(index);
    // A flag still set means the round went by without a hit.
    if (index > 0 && onlyOne[index - 1]) GameFail();
    // Skipped for index 0, whose title came from TitleIn(true), and after round 5, which has no
    // successor. With index 1, number 0 gives way to number 1 for round 2.
    if (index >= 1 && index <= kRounds - 1) {
        if (engine::Node* title = huiheText.Get()) title->SetLocalPosition({520, 0, 0});
        nodesteps::SetShown(nums, index - 1, false);
        nodesteps::SetShown(nums, index, true);
        TitleIn(false);
    }
    ++index;
}

void TC_Game5_NMB_NX::CheckResult() {
    const int round = index;
    // The flag is true while the round is still to be won, so holding the winning stance counts
    // once.
    if (round < 1 || round > kRounds || !onlyOne[round - 1]) return;
    if (!Hits(round, isBig, currentPosIndex)) return;
    onlyOne[round - 1] = false;
    // Rounds 1 to 4 still run out their time after a hit; only round 5 goes straight on to the
    // win.
    if (round < kRounds) {
        const int line = engine::Random::Int(0, static_cast<int>(nmwHurtChat.size()));
        nxsteps::Speak(NMW.Get(), nmwHurtChat.empty() ? "" : nmwHurtChat[line], 1);
        return;
    }
    nxsteps::Speak(NMW.Get(), nxsteps::Text(kWinText), 1);
    nxsteps::Speak(ZiXia.Get(), nxsteps::Text(kZiXiaText), 0);
    nxsteps::PlayClip("zixia");
    GameSuc();
}

void TC_Game5_NMB_NX::GameSuc() {
    // Stops OnUpdate at once, so the running timer cannot step past the last round.
    isStartGame = false;
    if (engine::Node* fence = zhalan.Get())
        engine::tween::LocalMoveY(fence, 172, 0.3f).SetEase(engine::Ease::Linear).SetTarget(this);
    ShowButtons(false);
    // As long as the fence's move, so the task completes when the fence is in place, provided it
    // is still live then.
    PXUtils::TimeTween(0.3f, {},
                       engine::Guard(this,
                                     [this] {
                                         if (AT_IssueTask_YGZ_NX* task = aT_IssueTask_YGZ_NX.Get())
                                             if (task->IsGameLive()) task->CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void TC_Game5_NMB_NX::GameFail() {
    isStartGame = false;
    nxsteps::Speak(NMW.Get(), nmwSucChat, 1);
    ShowButtons(false);
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void TC_Game5_NMB_NX::GameAgain() {
    // The retry offer can outlast the task, in which case nothing is set up again.
    if (!Live()) return;
    MoveOpponent(kRounds);
    if (engine::Node* title = huiheText.Get()) title->SetLocalPosition({520, 0, 0});
    // The fight may have been lost in any round, so all numbers are hidden before the first is
    // shown.
    nodesteps::SetShown(nums, false);
    nodesteps::SetShown(nums, 0, true);
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   if (!Live()) return;
                                   // With the timer at 0 the first update after the title opens
                                   // round 1 immediately. isBig and currentPosIndex are left
                                   // alone, so the player starts with the last stance.
                                   timer = 0;
                                   index = 0;
                                   onlyOne.fill(true);
                                   TitleIn(true);
                               }));
}

void TC_Game5_NMB_NX::CloseGame() {
    // Giving up fails the task here; the steps below then undo what StartGame and the fight
    // changed on the opponent and the close button.
    if (AT_IssueTask_YGZ_NX* task = aT_IssueTask_YGZ_NX.Get()) task->TaskManualFail();
    if (ChatElement* nmw = NMW.Get()) nmw->Init_Chat(0, true, nmwStartChat);
    nodesteps::SetShown(obj_Close, true);
    SetOpponentBox(true);
}

void TC_Game5_NMB_NX::InitNMWChat() {
    if (ChatElement* nmw = NMW.Get()) nmw->Init_Chat(0, true, nmwStartChat);
    SetOpponentBox(true);
}

void TC_Game5_NMB_NX::OnTaskTimeOut() {
    isStartGame = false;
    // Without this a title still running would go on moving after the time-out, with its start
    // callback waiting at the end.
    title_.Kill();
    ShowButtons(false);
    InitNMWChat();
    nodesteps::SetShown(obj_Close, true);
    // The clean-up above is done even if the panel is already closed.
    if (IsOpen()) CloseWindow();
}

void TC_Game5_NMB_NX::Z_ToBig() {
    // Taps that ask for the present size change nothing.
    if (isBig) return;
    if (engine::Node* staff = bang.Get()) {
        staff->SetLocalPosition({4.62f, 1.79f, 0});
        staff->SetLocalScale({1.8f, 1.8f, 1.8f});
    }
    // Set outside the node test, so the rules follow the button even without a staff node.
    isBig = true;
}

void TC_Game5_NMB_NX::Z_ToSamll() {
    if (!isBig) return;
    if (engine::Node* staff = bang.Get()) {
        staff->SetLocalPosition({2.78f, 0.91f, 0});
        staff->SetLocalScale({1, 1, 1});
    }
    isBig = false;
}

void TC_Game5_NMB_NX::Z_ToLeft() {
    // Together with the test in Z_ToRight this keeps the place within 0 to 2, the values kRules
    // uses.
    if (currentPosIndex <= 0) return;
    --currentPosIndex;
    if (engine::Node* to = nodesteps::At(pos_Sun, currentPosIndex); to && Sun.Get())
        Sun->SetPosition(to->Position());
}

void TC_Game5_NMB_NX::Z_ToRight() {
    // From place 1 the sun still moves to 2; at 2 it stays.
    if (currentPosIndex > 1) return;
    ++currentPosIndex;
    if (engine::Node* to = nodesteps::At(pos_Sun, currentPosIndex); to && Sun.Get())
        Sun->SetPosition(to->Position());
}

QV_COMPONENT(TC_Game5_NMB_NX);
