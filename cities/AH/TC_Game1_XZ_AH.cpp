/*
 * Plays a press-in-order game against a draining bar. InitGame prepares pictures, handlers and the
 * first sequence, and the first opening of the window starts a countdown, after which isStart is
 * set. While isStart holds, OnUpdate drains the bar and ClickButton compares presses with
 * rightList at nowPos; a round's end clears it. A finished sequence raises roundTimes and leads to
 * the next StartGame or to the win, while a miss goes through Lose to GameAgain or to failing the
 * task.
 */
#include "cities/AH/TC_Game1_XZ_AH.h"

#include <string>

#include "cities/AH/AHSteps.h"
#include "cities/AH/AT_IssueTask_XZ_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;

void TC_Game1_XZ_AH::Describe(engine::Fields<TC_Game1_XZ_AH>& f) {
    using T = TC_Game1_XZ_AH;
    f.Base<BaseGamePanel>();
    f.Field("targets", &T::targets);
    f.Field("buttonImgs", &T::buttonImgs);
    f.Field("allbtns", &T::allbtns);
    f.Field("allSpis", &T::allSpis);
    f.Field("sucSpis", &T::sucSpis);
    f.Field("aniSpis", &T::aniSpis);
    f.Field("displayImg", &T::displayImg);
    f.Field("progress", &T::progress);
    f.Field("skipButton", &T::skipButton);
    f.Field("task", &T::task);
}

TC_Game1_XZ_AH::TC_Game1_XZ_AH() {
    defaultSlot = 1;
}

AT_TaskBase* TC_Game1_XZ_AH::PanelTask() const {
    return task.Get();
}

float TC_Game1_XZ_AH::BarLength(int round) {
    // Rounds below 0 count as the first, and rounds above 2 as the third.
    return round <= 0 ? 1.0f : round == 1 ? 0.7f : 0.5f;
}

bool TC_Game1_XZ_AH::CanSkip() const {
    // After the third sequence roundTimes equals kRounds, so no skip is offered while the win is
    // pending.
    return TaskLive() && roundTimes < kRounds;
}

void TC_Game1_XZ_AH::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    InitGame();
}

void TC_Game1_XZ_AH::OnTaskTimeOut() {
    isStart = false;
    HideSkip();
    ahsteps::SetPressable(allbtns, false);
}

void TC_Game1_XZ_AH::InitGame() {
    nowPos = 0;
    roundTimes = 0;
    isStart = false;
    isFirst = true;
    progressMoveSpeed = kDrain;
    // The sequence loops without end, so at a new arming the old one must be killed or two would
    // drive displayImg.
    ani_.Kill();
    auto frame = [this](size_t k) {
        return engine::Guard(this, [this, k] {
            if (engine::Image* img = displayImg.Get(); img && k < aniSpis.size())
                img->SetSprite(aniSpis[k]);
        });
    };
    // One loop lasts 2 s and shows frames 1, 2, 1, 0, each for half a second. It is left paused
    // until OpenGameWindow plays it.
    ani_ = tw::NewSequence()
               .AppendInterval(0.5f)
               .AppendCallback(frame(1))
               .AppendInterval(0.5f)
               .AppendCallback(frame(2))
               .AppendInterval(0.5f)
               .AppendCallback(frame(1))
               .AppendInterval(0.5f)
               .AppendCallback(frame(0))
               .SetLoops(-1, engine::LoopMode::Restart)
               .SetAutoKill(false)
               .SetTarget(this);
    ani_.Pause();
    engine::Log::Info(std::string("Ani:") + (ani_.IsPlaying() ? "True" : "False"));
    if (!bound_) {
        bound_ = true;
        nodesteps::BindPresses(allbtns, this, [this](int i) { ClickButton(i); });
    }
    ahsteps::SetPressable(allbtns, false);
    SetTargetsShown(false);
    InitRightList();
}

void TC_Game1_XZ_AH::InitRightList() {
    for (int i = 0; i < kTargets; ++i) {
        // Draws are independent, so a kind can come up more than once in a sequence.
        rightList[static_cast<size_t>(i)] = engine::Random::Int(0, kKinds);
        ShowTarget(i, allSpis);
    }
}

void TC_Game1_XZ_AH::ShowTarget(int i, const std::vector<engine::SpritePtr>& sprites) {
    if (i < 0 || i >= kTargets) {
        engine::Log::Error("TC_Game1_XZ_AH: 目标序号无效 " + std::to_string(i));
        return;
    }
    engine::Image* img = nodesteps::At(targets, i);
    const size_t kind = static_cast<size_t>(rightList[static_cast<size_t>(i)]);
    // A kind without a sprite, or a missing image, leaves the target's picture as it was.
    if (!img || kind >= sprites.size()) return;
    img->SetSprite(sprites[kind]);
    img->SetNativeSize();
}

void TC_Game1_XZ_AH::SetTargetsShown(bool shown) {
    nodesteps::SetShown(targets, shown);
}

void TC_Game1_XZ_AH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    ani_.Play();
    if (isFirst && TaskLive()) {
        // Reopening the window must not restart a sequence; only InitGame sets the flag again.
        isFirst = false;
        StartGame();
    }
    OfferSkip(CanSkip());
}

void TC_Game1_XZ_AH::StartGame() {
    const float length = BarLength(roundTimes);
    panelsteps::StartCountdown(0, engine::Guard(this, [this, length] {
                                   // The task may end during the countdown; going on would unlock
                                   // the buttons that OnTaskTimeOut has just locked.
                                   if (!TaskLive()) return;
                                   if (engine::Image* bar = progress.Get())
                                       bar->SetFillAmount(length);
                                   SetTargetsShown(true);
                                   ahsteps::SetPressable(allbtns, true);
                                   isStart = true;
                                   ShowSkip();
                               }));
}

void TC_Game1_XZ_AH::OnUpdate() {
    if (!isStart) return;
    if (!TaskLive()) {
        isStart = false;
        return;
    }
    engine::Image* bar = progress.Get();
    // The fill amount is itself the clock: at speed 0.05 a frame of 0.1 s takes off 0.005. With no
    // bar the result is zero or less, which counts as empty.
    const float left =
        (bar ? bar->FillAmount() : 0) - engine::Time::DeltaTime() * progressMoveSpeed;
    if (bar) bar->SetFillAmount(left);
    if (left <= 0) {
        isStart = false;
        Lose();
    }
}

void TC_Game1_XZ_AH::ClickButton(int index) {
    if (!isStart || !TaskLive()) return;
    if (engine::Image* pic = nodesteps::At(buttonImgs, index)) {
        engine::Node* n = pic->GetNode();
        tw::ScaleTo(n, 0.8f, 0.1f).OnComplete(engine::Guard(pic, [n] {
            n->SetLocalScale({1, 1, 1});
        }));
    }
    // If rightList starts 3, 0, 3, the first press must be button 3 and the second button 0.
    // nowPos stays below kTargets here because the seventh hit resets it.
    if (index != rightList[static_cast<size_t>(nowPos)]) {
        isStart = false;
        Lose();
        return;
    }
    // t keeps the position just hit, as nowPos already points to the next.
    const int t = nowPos++;
    if (engine::Image* img = nodesteps::At(targets, t)) {
        ShowTarget(t, sucSpis);
        engine::Node* n = img->GetNode();
        tw::ScaleTo(n, 0.95f, 0.1f).OnComplete(engine::Guard(img, [n] {
            n->SetLocalScale({0.65f, 0.65f, 1});
        }));
    }
    if (nowPos < kTargets) return;
    isStart = false;
    ahsteps::SetPressable(allbtns, false);
    nowPos = 0;
    roundTimes += 1;
    HideSkip();
    // The pause leaves the last solved picture in view before the targets are hidden and redrawn.
    PXUtils::TimeTween(0.5f, {},
                       engine::Guard(this,
                                     [this] {
                                         if (!TaskLive()) return;
                                         SetTargetsShown(false);
                                         InitRightList();
                                         // With roundTimes at 1 or 2 another sequence starts, with
                                         // a bar of 0.7 or 0.5; at 3 the win is shown.
                                         if (roundTimes != kRounds) {
                                             StartGame();
                                             return;
                                         }
                                         panelsteps::ShowWin(
                                             TaskSlot(), engine::Guard(this, [this] {
                                                 ahsteps::SetPressable(allbtns, false);
                                                 CompletePanelTask();
                                                 CloseWindow();
                                             }));
                                     }))
        .SetTarget(this);
}

void TC_Game1_XZ_AH::Lose() {
    HideSkip();
    // The first callback is the retry, the second gives up and fails the task. The buttons stay
    // pressable meanwhile, but ClickButton ignores presses because isStart is already false.
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                          ahsteps::SetPressable(allbtns, false);
                          SetTargetsShown(false);
                          CloseWindow();
                          FailPanelTask();
                      }));
}

void TC_Game1_XZ_AH::GameAgain() {
    if (!TaskLive()) return;
    nowPos = 0;
    // Must be zero before StartGame, which takes the bar's length from it.
    roundTimes = 0;
    HideSkip();
    SetTargetsShown(false);
    InitRightList();
    StartGame();
}

void TC_Game1_XZ_AH::SkipGame() {
    HideSkip();
    isStart = false;
    // Makes CanSkip false, so opening the window again offers no second skip.
    roundTimes = kRounds;
    ahsteps::SetPressable(allbtns, false);
    for (int i = 0; i < kTargets; ++i) ShowTarget(i, sucSpis);
    PXUtils::TimeTween(0.5f, {},
                       engine::Guard(this,
                                     [this] {
                                         panelsteps::ShowWin(TaskSlot(),
                                                             engine::Guard(this, [this] {
                                                                 CloseWindow();
                                                                 CompletePanelTask();
                                                             }));
                                     }))
        .SetTarget(this);
}

void TC_Game1_XZ_AH::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
    ani_.Pause();
}

QV_COMPONENT(TC_Game1_XZ_AH);
