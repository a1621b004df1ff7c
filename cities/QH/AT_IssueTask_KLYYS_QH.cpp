/*
 * Plays a game of four rounds in which timers and tween callbacks hand control from step to step.
 * AfterTriggerChat starts round 0; ClickHandle then sends the car out and back, its return opens
 * the bubbles and lets the round's item speak, and ClickPaopao scores the pick and goes on through
 * ChangeRound. roundTimes is the shared index into items, conditions and shown equipment, so it
 * advances only after a pick is scored. The fourth pick or a skip sets judging_ and lowers the
 * hook before any outcome appears. The delayed steps that advance the game check again that it is
 * live.
 */
#include "cities/QH/AT_IssueTask_KLYYS_QH.h"

#include <cmath>
#include <utility>

#include "cities/QH/AT_TaskItem_KLYYS_QH.h"
#include "cities/QH/KLYYSChance_QH.h"
#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using nodesteps::SetShown;

void AT_IssueTask_KLYYS_QH::Describe(engine::Fields<AT_IssueTask_KLYYS_QH>& f) {
    using T = AT_IssueTask_KLYYS_QH;
    f.Base<AT_PanelGameTask>();
    f.Field("showEquip", &T::showEquip);
    f.Field("paopaoImg", &T::paopaoImg);
    f.Field("equipSpis", &T::equipSpis);
    f.Field("handleBtn", &T::handleBtn);
    f.Field("paopaoBtn", &T::paopaoBtn);
    f.Field("car", &T::car);
    f.Field("handleTrans", &T::handleTrans);
    f.Field("hook", &T::hook);
    f.Field("hookPos", &T::hookPos);
    f.Field("carPos", &T::carPos);
    f.Field("paopaos", &T::paopaos);
    f.Field("trigger", &T::trigger);
    f.Field("aT_TaskItem_KLYYS_QHs", &T::aT_TaskItem_KLYYS_QHs);
    // The string differs from the member here: game6_KLYYS stands for gamePanel, which is
    // inherited rather than declared in this class.
    f.Field("game6_KLYYS", &T::gamePanel);
    // Drawn in play; described so that a scripted run can read them.
    f.Field("chooseState", &T::chooseState);
    f.Field("roundTimes", &T::roundTimes);
    f.Field("successProbability", &T::successProbability);
}

namespace {

// Seconds to go from `from` to `to` at `speed` world units a second.
float TravelSeconds(const engine::Node* from, const engine::Node* to, float speed) {
    const engine::Vec3 a = from->Position(), b = to->Position();
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    // Both nodes must exist, which the callers check. Points 3 apart in x and 4 in y are 5 units
    // apart, so at speed 0.5 the trip takes 10 seconds.
    return std::sqrt(dx * dx + dy * dy + dz * dz) / speed;
}

}  // namespace

AT_IssueTask_KLYYS_QH::AT_IssueTask_KLYYS_QH() {
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_KLYYS_QH::OnCreate() {
    AT_PanelGameTask::OnCreate();
    SetShown(handleTrans, false);
    SetShown(handleBtn, true);
    SetHandle(false);
    // The bubbles start at zero scale because ShowChoose and CloseChoose animate that scale.
    for (const auto& p : paopaos)
        if (engine::Node* n = p.Get()) n->SetLocalScale({0, 0, 0});
    qhsteps::SetTakesTaps(paopaoBtn, false);
    SetShown(showEquip, false);
    if (::ElementContent* opener = trigger.Get())
        opener->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [] { qhsteps::OpenPanel(kPanel); })));
    // Each bubble picks the equipment it shows this round.
    nodesteps::BindPresses(paopaoBtn, this,
                           [this](int i) { ClickPaopao(choice_[i == 0 ? 0 : 1], lastRound_); });
    // Round 0 is refused because StartRun already sends the car then; from round 1 on the player
    // does it.
    nodesteps::BindPress(handleBtn.Get(), this, [this] {
        if (CanSkip() && roundTimes >= 1) ClickHandle([this] { ShowChoose(); });
    });
}

void AT_IssueTask_KLYYS_QH::OnTriggerGranted() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            // Text numbers run two to a round: round 0 uses 3212 and 3213, round 3 uses 3218 and
            // 3219, just below kAgainText.
            auto& line = chatInfo[static_cast<size_t>(r)][static_cast<size_t>(c)];
            line = nodesteps::TextOr(kFirstConditionText + 2 * r + c, line);
        }
    for (size_t i = 0; i < ATelements.size() && i < startChatInfo.size(); ++i)
        if (AT_TaskItem* item = ATelements[i].Get()) startChatInfo[i] = item->chatStr;
}

void AT_IssueTask_KLYYS_QH::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()) && i < 4; ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (item)
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
        // The upper bound is exclusive, so this gives 0 or 1: the chatInfo column that Tell reads
        // and the condition ClickPaopao scores against.
        chooseState[static_cast<size_t>(i)] = engine::Random::Int(0, 2);
    }
}

void AT_IssueTask_KLYYS_QH::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    if (!IsGameLive()) return;
    roundTimes = 0;
    successProbability = 0;
    judging_ = false;
    // ChangeRound acts after 0.3 seconds and the run starts after 1, so the bubbles have their
    // pictures before the car leaves.
    ChangeRound();
    PXTimes::AddTime(kFirstRunDelay, engine::Guard(this, [this] { StartRun(true); }));
}

void AT_IssueTask_KLYYS_QH::StartRun(bool withSkip) {
    if (!IsGameLive()) return;
    ClickHandle([this, withSkip] {
        ShowChoose();
        if (withSkip)
            if (BaseGamePanel* panel = GamePanel()) panel->ShowSkip();
    });
}

void AT_IssueTask_KLYYS_QH::SetHandle(bool pressable) {
    if (engine::Button* b = handleBtn.Get())
        qhsteps::SetTakesTaps(b->GetNode()->GetComponent<engine::Image>(), pressable);
}

void AT_IssueTask_KLYYS_QH::ShowHandlePressed(bool pressed) {
    SetShown(handleTrans, pressed);
    SetShown(handleBtn, !pressed);
}

// Sets up the round that roundTimes names when the wait ends, not when the call is made. The wait
// is as long as the bubbles take to close, so their pictures do not change while they shrink.
void AT_IssueTask_KLYYS_QH::ChangeRound() {
    PXTimes::AddTime(
        kRoundDelay, engine::Guard(this, [this] {
            if (!IsGameLive() || roundTimes < 0 || roundTimes > 3) return;
            const int r = roundTimes;
            if (r >= 1)
                if (AT_TaskItem_KLYYS_QH* teller = nodesteps::At(aT_TaskItem_KLYYS_QHs, r - 1)) {
                    teller->ClickChangeChatColor(0);
                    teller->Init_Chat(true, startChatInfo[static_cast<size_t>(r - 1)]);
                }
            // Round r offers equipment 2r and 2r + 1: round 2 shows 4 and 5, round 3 shows 6 and 7
            // and counts as the last.
            InitPaopao(2 * r, 2 * r + 1, r == 3);
            if (r == 0) ShowHandlePressed(false);
            SetHandle(r >= 1);
        }));
}

// Plays one car run and calls then on the return, just before the round's item speaks. Taps go off
// first so that a second press cannot restart the run; ChangeRound turns them on again.
void AT_IssueTask_KLYYS_QH::ClickHandle(std::function<void()> then) {
    SetHandle(false);
    ShowHandlePressed(true);
    engine::Node* carNode = car.Get();
    engine::Node* home = nodesteps::At(carPos, 0);
    engine::Node* out = nodesteps::At(carPos, 1);
    auto arrived = engine::Guard(this, [this, then = std::move(then)] {
        if (!IsGameLive()) return;
        if (then) then();
        Tell(roundTimes);
    });
    carRun_.Kill();
    carRun_ = engine::tween::NewSequence().InsertCallback(
        kHandleSeconds, engine::Guard(this, [this] { ShowHandlePressed(false); }));
    if (carNode && home && out) {
        // Both legs take the time measured between the two points: 3 units apart means 6 seconds
        // out, a 1 second pause and 6 seconds back.
        const float seconds = TravelSeconds(home, out, kSpeed);
        carRun_.Append(engine::tween::MoveTo(carNode, out->Position(), seconds))
            .AppendInterval(kPause)
            .Append(engine::tween::MoveTo(carNode, home->Position(), seconds));
    } else {
        // Without a car or its end points a short wait stands in, so the arrival callback still
        // comes and the round goes on.
        carRun_.AppendInterval(kHandleSeconds);
    }
    carRun_.AppendCallback(arrived).SetTarget(this);
}

void AT_IssueTask_KLYYS_QH::Tell(int round) {
    AT_TaskItem_KLYYS_QH* teller = nodesteps::At(aT_TaskItem_KLYYS_QHs, round);
    if (!teller || round < 0 || round > 3) return;
    teller->ClickChangeChatColor(1);
    teller->Init_Chat(true, chatInfo[static_cast<size_t>(round)]
                                    [static_cast<size_t>(chooseState[static_cast<size_t>(round)])]);
    teller->ClickChat();
}

// The flag rises at once, but taps are let in only when the bubbles have grown. It is read again
// at that moment because a skip or the end of the game may have closed them meanwhile.
void AT_IssueTask_KLYYS_QH::ShowChoose() {
    if (isShoingChoose) return;
    isShoingChoose = true;
    for (const auto& p : paopaos)
        if (engine::Node* n = p.Get())
            engine::tween::ScaleTo(n, kBubbleScale, kBubbleSeconds).SetTarget(n);
    PXUtils::TimeTween(kBubbleSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         if (isShoingChoose) qhsteps::SetTakesTaps(paopaoBtn, true);
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_KLYYS_QH::CloseChoose() {
    if (!isShoingChoose) return;
    isShoingChoose = false;
    qhsteps::SetTakesTaps(paopaoBtn, false);
    for (const auto& p : paopaos)
        if (engine::Node* n = p.Get()) engine::tween::ScaleTo(n, 0, kBubbleSeconds).SetTarget(n);
}

// The press handlers bound in OnCreate read choice_ and lastRound_ at the moment of the tap, so
// storing them here gives the same two buttons new equipment.
void AT_IssueTask_KLYYS_QH::InitPaopao(int i1, int i2, bool isLastRound) {
    choice_[0] = i1;
    choice_[1] = i2;
    lastRound_ = isLastRound;
    qhsteps::ShowSprite(nodesteps::At(paopaoImg, 0), equipSpis, i1);
    qhsteps::ShowSprite(nodesteps::At(paopaoImg, 1), equipSpis, i2);
}

// The index is the equipment number, 0 to 7, not the bubble. CloseChoose clears isShoingChoose
// before the scoring, so a second tap in the same round is refused.
void AT_IssueTask_KLYYS_QH::ClickPaopao(int index, bool isLastRound) {
    if (!isShoingChoose || !CanSkip()) return;
    CloseChoose();
    const int r = roundTimes;
    successProbability +=
        klyyschance::CalculateTheProbability(chooseState[static_cast<size_t>(r)], index);
    qhsteps::ShowSprite(nodesteps::At(showEquip, r), equipSpis, index);
    if (isLastRound) {
        JudgeSuccess();
        return;
    }
    ++roundTimes;
    ChangeRound();
}

// Calls then one pause after the hook arrives: 1 unit down takes 2 seconds, so then runs after 3.
// Without a hook or lower point only the 1 second pause remains.
void AT_IssueTask_KLYYS_QH::LowerHook(std::function<void()> then) {
    engine::Node* hookNode = hook.Get();
    engine::Node* down = nodesteps::At(hookPos, 1);
    hookRun_.Kill();
    const float seconds =
        hookNode && down ? TravelSeconds(hookNode, down, kSpeed) + kPause : kPause;
    if (hookNode && down)
        hookRun_ = engine::tween::MoveTo(hookNode, down->Position(), seconds - kPause);
    // StopMotion does not end this wait, as hookRun_ holds just the movement; the live check
    // inside keeps a finished game from showing an outcome.
    PXUtils::TimeTween(seconds, {},
                       engine::Guard(this,
                                     [this, then = std::move(then)] {
                                         if (IsGameLive()) then();
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_KLYYS_QH::JudgeSuccess() {
    judging_ = true;
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
    LowerHook([this] {
        // A sum of 0 or less loses without a draw, because the second half is then not evaluated.
        const bool won = successProbability > 0 &&
                         klyyschance::Succeeds(successProbability, engine::Random::Int(1, 101));
        if (won) {
            panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
            return;
        }
        ShowPanelLoseFlow(kLostText, kAgainText, achievementID,
                          engine::Guard(this, [this] { Retry(); }),
                          engine::Guard(this, [this] { TaskManualFail(); }));
    });
}

// Starts again from round 0 after a lost draw. judging_ has to fall, or CanSkip would refuse the
// new picks, and StartRun brings back the skip button that JudgeSuccess hid.
void AT_IssueTask_KLYYS_QH::Retry() {
    if (!IsGameLive()) return;
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox()) bar->AddTime(achievementID);
    InitStartChat();
    SetShown(showEquip, false);
    if (engine::Node* up = nodesteps::At(hookPos, 0))
        if (engine::Node* h = hook.Get()) h->SetPosition(up->Position());
    roundTimes = 0;
    successProbability = 0;
    judging_ = false;
    ChangeRound();
    StartRun(true);
}

// Stops the normal round before winning: judging_ blocks further picks, and killing carRun_ drops
// the arrival callback that would open the bubbles.
void AT_IssueTask_KLYYS_QH::SkipGame() {
    if (!CanSkip()) return;
    judging_ = true;
    carRun_.Kill();
    ShowHandlePressed(true);
    CloseChoose();
    SetShown(showEquip, true);
    LowerHook([this] {
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
    });
}

void AT_IssueTask_KLYYS_QH::InitStartChat() {
    for (size_t i = 0; i < aT_TaskItem_KLYYS_QHs.size() && i < startChatInfo.size(); ++i)
        if (AT_TaskItem_KLYYS_QH* item = aT_TaskItem_KLYYS_QHs[i].Get()) {
            item->ClickChangeChatColor(0);
            item->Init_Chat(true, startChatInfo[i]);
        }
}

void AT_IssueTask_KLYYS_QH::StopMotion() {
    carRun_.Kill();
    hookRun_.Kill();
}

// Shared by giving up and running out of time. The handle is left in its pressed form, so the
// button that takes presses is out of view.
void AT_IssueTask_KLYYS_QH::EndGame() {
    isTriggerTask = false;
    StopMotion();
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
    InitStartChat();
    SetShown(handleBtn, false);
    SetShown(handleTrans, true);
    CloseChoose();
}

// Does not go through EndGame, so the handle, the chosen equipment and the lowered hook stay on
// view in the panel after a win.
void AT_IssueTask_KLYYS_QH::CompleteTask(engine::Vec3 position) {
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
    AT_PanelGameTask::CompleteTask(position);
    isTriggerTask = false;
    StopMotion();
    InitStartChat();
}

void AT_IssueTask_KLYYS_QH::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    EndGame();
}

void AT_IssueTask_KLYYS_QH::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    EndGame();
}

QV_COMPONENT(AT_IssueTask_KLYYS_QH);
