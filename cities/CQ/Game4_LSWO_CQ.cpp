/*
 * Runs a chase decided by two clocks: totalTime counts down to an escape, while recordTime, the
 * runner's lead, drains at the same rate and is topped up by taps. OnUpdate passes each frame to
 * Step, which moves the clocks only while totalSwitch is on. StartChase turns it on after a
 * countdown; Caught, Escaped, the end of the task and the ad pause turn it off. decided_ marks the
 * attempt as settled, so that a late countdown or a skip cannot act on it, and Retry clears it for
 * the next attempt.
 */
#include "cities/CQ/Game4_LSWO_CQ.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cities/CQ/AT_IssueTask_LSWO_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "platform/ADMgr.h"

namespace tw = engine::tween;
using engine::Log;

void Game4_LSWO_CQ::Describe(engine::Fields<Game4_LSWO_CQ>& f) {
    using T = Game4_LSWO_CQ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_LSWO_CQ", &T::aT_IssueTask_LSWO_CQ);
    f.Field("skipButton", &T::skipButton);
    f.Field("dimian", &T::dimian);
    f.Field("startPos", &T::startPos);
    f.Field("endtPos", &T::endtPos);
    f.Field("people", &T::people);
    f.Field("peopleSk", &T::peopleSk);
    f.Field("peopleStartPos", &T::peopleStartPos);
    f.Field("guaiwuSk1", &T::guaiwuSk1);
    f.Field("guaiwuSk2", &T::guaiwuSk2);
    f.Field("xiaoren", &T::xiaoren);
    f.Field("xiaorenObj", &T::xiaorenObj);
    f.Field("xiaorenImg2", &T::xiaorenImg2);
    f.Field("run", &T::run);
    f.Field("totalTime", &T::totalTime);
    f.Field("testSpeed", &T::testSpeed);
    f.Field("testFloorSpeed", &T::testFloorSpeed);
    f.Method("ClickRun", &T::ClickRun);
    f.Method("OnClickSkipChase", &T::OnClickSkipChase);
}

AT_TaskBase* Game4_LSWO_CQ::PanelTask() const {
    return aT_IssueTask_LSWO_CQ.Get();
}

// Maps the lead to one of four fixed positions, so the runner falls back toward the capture point
// as the lead drains: 1.5 gives -125, 1.1 gives -75, 0.8 gives -50 and 0.7 gives -25. The
// comparisons are strict, so exactly 1.25 gives -75.
float Game4_LSWO_CQ::RunnerX(float lead) {
    if (lead > 1.25f) return -125;
    if (lead > 1.0f) return -75;
    if (lead > 0.75f) return -50;
    return -25;
}

void Game4_LSWO_CQ::Loop(engine::UiSkeletonPlayer* sk, const char* animation) {
    if (sk) sk->SetAnimation(0, animation, true);
}

void Game4_LSWO_CQ::SetRunButton(bool on) {
    if (engine::Image* b = run.Get()) b->SetRaycastTarget(on);
}

void Game4_LSWO_CQ::OpenGameWindow(std::function<void()> action) {
    // The layout gives this panel no close button: it ends by its game.
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_LSWO_CQ* task = aT_IssueTask_LSWO_CQ.Get();
    if (!task || !task->isTriggerTask) return;
    // Spent only once the task is triggered, so opening the panel earlier does not use up the
    // start, and later openings do not begin a second countdown.
    if (isFirst) {
        isFirst = false;
        panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                       // Both flags are read again when the countdown ends,
                                       // because a skip pressed meanwhile may have settled the
                                       // attempt or already set the chase running.
                                       if (!decided_ && !totalSwitch) StartChase();
                                   }));
    }
    OfferSkip(true);
}

void Game4_LSWO_CQ::StartChase() {
    totalSwitch = true;
    isFirst = false;
    if (engine::Image* fig = xiaoren.Get()) {
        engine::Node* n = fig->GetNode();
        // Both tweens last kChaseSeconds, so the figure reaches scale 0.5 and its final height
        // just as a full 10 s chase runs out.
        tw::ScaleTo(n, 0.5f, kChaseSeconds);
        tw::LocalMoveY(n, kFiguresEndY, kChaseSeconds);
    }
    Loop(peopleSk.Get(), kRun);
    Loop(guaiwuSk1.Get(), kRun);
}

void Game4_LSWO_CQ::ClickRun() {
    // The limit is tested before adding: a lead of 1.24 becomes 1.49, while 1.25 is refused. The
    // lead loses 1 per second, so about four taps a second hold it level.
    if (recordTime < kTapBelow) recordTime += kTapLead;
}

void Game4_LSWO_CQ::EndShow() {
    engine::UiSkeletonPlayer* sk = peopleSk.Get();
    // Step calls this on every frame while the chase is off and the task is armed; without the
    // name check the idle loop would restart each frame.
    if (isEnd && sk && sk->AnimationName() != kIdle) Loop(sk, kIdle);
}

void Game4_LSWO_CQ::OnUpdate() {
    BaseGamePanel::OnUpdate();
    Step(engine::Time::DeltaTime());
}

// Moves one tile in world space toward startPos and, on arrival, jumps it to endtPos, so the tiles
// circulate. A bad index or a missing marker leaves the tile where it is.
void Game4_LSWO_CQ::FloorMove(int index, float dt) {
    engine::Node* tile = index >= 0 && index < static_cast<int>(dimian.size())
                             ? dimian[static_cast<size_t>(index)].Get()
                             : nullptr;
    engine::Node* from = startPos.Get();
    engine::Node* to = endtPos.Get();
    if (!tile || !from || !to) return;
    const engine::Vec3 p = tile->Position();
    const engine::Vec3 d = from->Position() - p;
    const float step = testFloorSpeed * dt;
    const float left = d.Length();
    // A remaining distance that fits in this step lands exactly on the target, which also keeps a
    // zero distance out of the division. At speed 4 and a 0.02 s frame the step is 0.08, so a tile
    // 0.05 away snaps.
    tile->SetPosition(left <= step ? from->Position() : p + d * (step / left));
    if ((from->Position() - tile->Position()).Length() < 0.01f) tile->SetPosition(to->Position());
}

void Game4_LSWO_CQ::Step(float dt) {
    if (!totalSwitch) {
        if (isTriggerTask) EndShow();
        return;
    }
    // The chase belongs to its task: it stops when the task ends.
    if (TaskOver()) {
        totalSwitch = false;
        return;
    }
    totalTime -= dt;
    for (int i = 0; i < static_cast<int>(dimian.size()); ++i) FloorMove(i, dt);
    // Drained before RunnerX reads it, so the target matches this frame's lead. From 1.5, a runner
    // without taps reaches 0.6 after about 0.9 s.
    recordTime -= dt;
    if (engine::Node* runner = people.Get()) {
        const engine::Vec3 p = runner->LocalPosition();
        const engine::Vec3 target{RunnerX(recordTime), posY, 0};
        const engine::Vec3 d = target - p;
        const float step = testSpeed * dt;
        const float left = d.Length();
        runner->SetLocalPosition(left <= step ? target : p + d * (step / left));
    }
    // A frame that ends the time and the lead together is an escape.
    if (totalTime <= 0) {
        Escaped(false);
        return;
    }
    if (recordTime <= kCaughtLead) Caught();
}

void Game4_LSWO_CQ::Caught() {
    totalSwitch = false;
    decided_ = true;
    SetRunButton(false);
    // The pop-ups wait for the runner's one-second slide; with no runner node they open at once,
    // so the loss is still reported.
    auto lose = engine::Guard(this, [this] {
        ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                          engine::Guard(this, [this] { Retry(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
    });
    if (engine::Node* runner = people.Get())
        tw::LocalMoveX(runner, 85, 1).OnComplete(lose);
    else
        lose();
}

void Game4_LSWO_CQ::Escaped(bool skipped) {
    totalSwitch = false;
    decided_ = true;
    auto fade = [](engine::UiSkeletonPlayer* sk, float to, float seconds) {
        if (!sk) return engine::Tween();
        return tw::To(
            sk, [](const engine::UiSkeletonPlayer& s) { return s.Alpha(); },
            [](engine::UiSkeletonPlayer& s, float a) { s.SetAlpha(a); }, to, seconds);
    };
    fade(guaiwuSk1.Get(), 0.01f, 0.5f);
    auto won = engine::Guard(this, [this, skipped] {
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this, skipped] {
                                CompletePanelTask();
                                CloseWindow();
                                if (!skipped) HideSkip();
                            }));
    });
    engine::Tween second = fade(guaiwuSk2.Get(), 1, 0.6f);
    // A missing guaiwuSk2 gives an empty tween that would never complete, so the win is then
    // called directly.
    if (second.IsActive())
        second.OnComplete(won);
    else
        won();
    if (skipped) {
        EndShow();
        SetRunButton(false);
        HideSkip();
    }
}

void Game4_LSWO_CQ::Retry() {
    if (engine::Node* runner = people.Get())
        if (engine::Node* home = peopleStartPos.Get()) {
            // Tweens still moving the runner are stopped first, or they could pull it away from
            // its home position.
            tw::KillTweens(runner);
            runner->SetLocalPosition(home->LocalPosition());
        }
    if (AT_IssueTask_LSWO_CQ* task = aT_IssueTask_LSWO_CQ.Get()) task->isTriggerTask = true;
    totalTime = kChaseSeconds;
    Loop(peopleSk.Get(), kIdle);
    Loop(guaiwuSk1.Get(), kIdle);
    recordTime = kStartLead;
    decided_ = false;
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   if (decided_ || totalSwitch) return;
                                   StartChase();
                                   // Caught turned the button off; it comes back only with the
                                   // chase, so taps during the countdown cannot add to the fresh
                                   // lead.
                                   SetRunButton(true);
                               }));
}

void Game4_LSWO_CQ::GiveUp() {
    if (AT_IssueTask_LSWO_CQ* task = aT_IssueTask_LSWO_CQ.Get()) task->TaskManualFail();
    CloseWindow();
}

void Game4_LSWO_CQ::OnClickSkipChase() {
    if (!CanSkip()) return;
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        Log::Info("看广告失败，无法跳过");
        return;
    }
    auto result = engine::Guard(this, [this](bool watched) {
        // The chase runs again whatever the ad's result (also one paused in
        // its opening countdown); a watched ad skips it.
        if (!decided_) totalSwitch = true;
        if (!watched) {
            Log::Info("看广告失败，无法跳过");
            return;
        }
        Log::Info("看广告成功，跳过玩法");
        if (CanSkip()) SkipGame();
    });
    // Paused while the ad plays; a free-ad card answers inside PlayAD.
    const bool wasRunning = totalSwitch;
    // Switched off before PlayAD because the answer can arrive inside that call; pausing
    // afterwards would undo the callback's resume.
    totalSwitch = false;
    if (!ads->PlayAD(result, kSkipAdKind, SkipAdvID())) {
        // Restores the earlier state instead of forcing true, so a chase still in its countdown is
        // not started by a failed ad.
        totalSwitch = wasRunning;
        Log::Info("看广告失败，无法跳过");
    }
}

void Game4_LSWO_CQ::SkipGame() {
    if (decided_) return;
    Escaped(true);
}

QV_COMPONENT(Game4_LSWO_CQ);
