/*
 * Runs a timed race in which targets must be tapped in list order. InitPanel calls ResetGame,
 * which restores the look and starts a countdown; GameoStart then fades the buttons in and starts
 * emptying the bar. Taps arrive through Z_BtnClick_ZiDan and the emptied bar through TimeOut;
 * either can lead to GameFail, and the last right tap leads to GameSuc. isGameStart gates the taps
 * and the skip, while turn holds the index of the next target to hit.
 */
#include "cities/HK/TC3_AT2_HK.h"

#include "cities/HK/AT02_AZDMJ_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "platform/ADMgr.h"

void TC3_AT2_HK::Describe(engine::Fields<TC3_AT2_HK>& f) {
    using T = TC3_AT2_HK;
    f.Base<BaseGamePanel>();
    f.Field("img_Qiangs", &T::img_Qiangs);
    f.Field("img_Progress", &T::img_Progress);
    f.Field("group_Buttom", &T::group_Buttom);
    f.Field("skip", &T::skip);
    f.Field("task", &T::task);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

namespace tw = engine::tween;

TC3_AT2_HK::TC3_AT2_HK() {
    defaultSlot = 2;
}

AT_TaskBase* TC3_AT2_HK::PanelTask() const {
    return task.Get();
}

// A skip needs a running race, so it is refused during the countdown and the fade-in as well as
// after a win or loss.
bool TC3_AT2_HK::CanSkip() const {
    return isGameStart && BaseGamePanel::CanSkip();
}

void TC3_AT2_HK::OnCreate() {
    BaseGamePanel::OnCreate();
    // Each target's button reports its number.
    nodesteps::BindPresses(img_Qiangs, this, [this](int i) { Z_BtnClick_ZiDan(i); });
}

void TC3_AT2_HK::InitPanel() {
    if (static_cast<int>(img_Qiangs.size()) < kTargets)
        engine::Log::Error("TC3_AT2_HK: 目标不足6个");
    ResetGame();
}

void TC3_AT2_HK::ResetGame() {
    if (engine::UiGroup* g = group_Buttom.Get()) g->SetAlpha(0);
    turn = 0;
    if (engine::Image* bar = img_Progress.Get()) bar->SetFillAmount(1);
    for (auto& h : img_Qiangs)
        if (engine::Image* target = h.Get()) target->SetColor(PXUtils::alpha1Color);
    // Each reset takes a new number and its countdown keeps a copy. If a second reset comes before
    // the first countdown ends, attempt_ is 2 while the first callback holds 1, so only the later
    // one starts the race.
    const int attempt = ++attempt_;
    panelsteps::StartCountdown(kCountdownWait, engine::Guard(this, [this, attempt] {
                                   if (attempt == attempt_ && !TaskOver()) GameoStart();
                               }));
}

void TC3_AT2_HK::GameoStart() {
    fadeIn_.Kill();
    auto start = engine::Guard(this, [this] {
        isGameStart = true;
        ShowSkip();
        seq.Kill();
        engine::Image* bar = img_Progress.Get();
        if (!bar) {
            engine::Log::Error("TC3_AT2_HK: 没有设置进度条");
            return;
        }
        seq = tw::FillTo(bar, 0, setTime).OnComplete(engine::Guard(this, [this] { TimeOut(); }));
    });
    // Without a group there is nothing to fade, so the race starts at once instead of never.
    if (engine::UiGroup* g = group_Buttom.Get())
        fadeIn_ = tw::FadeGroup(g, 1, kFadeInSeconds).OnComplete(start);
    else
        start();
}

void TC3_AT2_HK::Z_BtnClick_ZiDan(int index) {
    if (!isGameStart) return;
    // The task ended meanwhile (its slot's time): the race no longer counts.
    if (TaskOver()) {
        EndAttempt();
        return;
    }
    // With turn at 2, a tap on 0 or 1 is ignored as already hit, 2 counts, and 3 to 5 lose.
    if (index < turn) return;
    if (index > turn) {
        isGameStart = false;
        GameFail();
        return;
    }
    turn = index + 1;
    if (engine::Image* target = nodesteps::At(img_Qiangs, index)) {
        engine::Image* t = target;
        tw::To(
            t, [](engine::Image& i) { return i.Alpha(); },
            [](engine::Image& i, float a) { i.SetAlpha(a); }, 0.0f, kHitFadeSeconds);
    }
    if (turn >= kTargets) {
        isGameStart = false;
        GameSuc();
    }
}

void TC3_AT2_HK::TimeOut() {
    isGameStart = false;
    if (TaskOver()) {
        EndAttempt();
        return;
    }
    GameFail();
}

// Killing the bar's tween matters here: left running after a win, it would reach zero and call
// TimeOut.
void TC3_AT2_HK::EndAttempt() {
    isGameStart = false;
    seq.Kill();
    HideSkip();
}

void TC3_AT2_HK::Z_BtnClick_Skip() {
    if (!CanSkip()) return;
    ADMgr* ads = ADMgr::Instance();
    auto result = engine::Guard(this, [this](bool watched) {
        engine::Log::Info(watched ? "看广告成功，跳过玩法" : "看广告失败，无法跳过");
        if (!watched) {
            seq.Play();
            return;
        }
        // The race may have ended while the ad ran, so the condition is asked again.
        if (CanSkip()) SkipGame();
    });
    // The bar stands still while the ad plays (a free-ad card has already
    // won by the time PlayAD answers).
    if (ads && ads->PlayAD(result, kPanelSkipAdKind, SkipAdvID()))
        seq.Pause();
    else
        engine::Log::Info("看广告失败，无法跳过");
}

void TC3_AT2_HK::GameSuc() {
    EndAttempt();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

void TC3_AT2_HK::GameFail() {
    EndAttempt();
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                          CloseWindow();
                          if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                      }));
}

// Ends like a won race, so the skip completes the task through the same path.
void TC3_AT2_HK::SkipGame() {
    isGameStart = false;
    GameSuc();
}

QV_COMPONENT(TC3_AT2_HK);
