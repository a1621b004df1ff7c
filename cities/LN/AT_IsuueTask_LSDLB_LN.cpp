/*
 * Runs a timed shopping game on the task itself. AfterTriggerChat waits for a count-down, then
 * opens the goods and starts the clock that OnFixedUpdate ticks. Each pick adds to totalPrice, and
 * IsGameOver completes the task once the total is in range. If time runs out first, the lose flow
 * leads to GameAgain or CloseGame. totalSwitch tells whether the clock runs, and the skip, the
 * retry and the endings all share it.
 */
#include "cities/LN/AT_IsuueTask_LSDLB_LN.h"

#include "cities/LN/AT_TaskItem_LSDLB_LN.h"
#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void AT_IsuueTask_LSDLB_LN::Describe(engine::Fields<AT_IsuueTask_LSDLB_LN>& f) {
    using T = AT_IsuueTask_LSDLB_LN;
    f.Base<AT_IssueTask>();
    f.Field("timer", &T::timer);
    f.Field("price", &T::price);
    f.Field("sum", &T::sum);
    f.Field("skipBtn", &T::skipBtn);
    // Registered by name because the scene's button calls it.
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

using nodesteps::SetShown;

namespace {
constexpr float kPriceFromY = 140;
constexpr float kPriceToY = 190;
constexpr float kPriceSeconds = 1;
}  // namespace

void AT_IsuueTask_LSDLB_LN::SetLabel(const engine::Handle<engine::Text>& label,
                                     const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

void AT_IsuueTask_LSDLB_LN::SetGoodsBoxes(bool on) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* good = ItemAt(i))
            if (::ElementContent* content = good->ElementContent()) content->SetBoxState(on);
}

// The base work is delayed, not dropped: AfterTriggerChat calls AT_IssueTask::InitATItem by name.
void AT_IsuueTask_LSDLB_LN::InitATItem() {}

void AT_IsuueTask_LSDLB_LN::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    panelsteps::StartCountdown(kCountdownWait, engine::Guard(this, [this] {
                                   // The task may have ended during the wait; without this check
                                   // the goods would open and the clock start for a finished task.
                                   if (!lnsteps::TaskRuns(this)) return;
                                   AT_IssueTask::InitATItem();
                                   ShowCountDown();
                               }));
}

void AT_IsuueTask_LSDLB_LN::ShowCountDown() {
    SetShown(skipBtn, true);
    totalSwitch = true;
    SetLabel(timer, lnsteps::Decimal(totalTime));
}

void AT_IsuueTask_LSDLB_LN::OnFixedUpdate() {
    if (!totalSwitch) return;
    // reduceTimer holds what is left of the current second. With steps of 0.02 s it reaches 0
    // after about 50 steps, and totalTime goes from 30 to 29.
    reduceTimer -= engine::Time::FixedDeltaTime();
    if (reduceTimer > 0) return;
    totalTime -= 1;
    SetLabel(timer, lnsteps::Decimal(totalTime));
    if (totalTime > 0) {
        // Set to 1, not raised by 1, so a small overshoot of the last step is dropped.
        reduceTimer = 1;
        return;
    }
    SetShown(skipBtn, false);
    // Stopped before the lose flow opens: reduceTimer is still at or below 0, so the next step
    // would otherwise count on below zero and open the flow again.
    StopClock();
    // The clock is out: no pick counts until a retry.
    SetGoodsBoxes(false);
    ShowPanelLoseFlow(kLossText, kRetryText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void AT_IsuueTask_LSDLB_LN::StopClock() {
    totalSwitch = false;
}

void AT_IsuueTask_LSDLB_LN::ClickAchieveItem(int index) {
    auto* good = dynamic_cast<AT_TaskItem_LSDLB_LN*>(ItemAt(index));
    // The price is read from the good, so an item of another kind is ignored, as is a pick after
    // the task's end.
    if (!good || !lnsteps::TaskRuns(this)) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Switched off before the price is added, so one good is not counted twice.
    if (::ElementContent* content = good->ElementContent()) content->SetBoxState(false);
    good->isShowTipsEffect = false;
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    good->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) good->ShowEffect();
    totalPrice += good->price;
    SetLabel(sum, lnsteps::Decimal(totalPrice));
    ShowPrice(good->price);
    // Checked last, when the total includes this pick: 12.5 and then 19 give 31.5, which wins.
    IsGameOver();
}

void AT_IsuueTask_LSDLB_LN::ShowPrice(float value) {
    engine::Text* label = price.Get();
    if (!label) return;
    engine::Node* node = label->GetNode();
    // A quick second pick finds the label still rising and fading; the old tweens must end before
    // alpha and height are set back, or they would work against the new ones.
    engine::tween::KillTweens(label);
    engine::tween::KillTweens(node);
    label->SetAlpha(1);
    const engine::Vec3 p = node->LocalPosition();
    node->SetLocalPosition({p.x, kPriceFromY, p.z});
    label->SetText("+￥" + lnsteps::Decimal(value));
    engine::tween::FadeGraphic(label, 0, kPriceSeconds);
    engine::tween::LocalMoveY(node, kPriceToY, kPriceSeconds);
}

void AT_IsuueTask_LSDLB_LN::IsGameOver() {
    // Both bounds are included: 31 and 32 win, while 30.5 or 33 leaves the clock running.
    if (totalPrice < kLowest || totalPrice > kHighest) return;
    StopClock();
    SetLabel(price, "");
    SetLabel(timer, "");
    totalPrice = 0;
    SetGoodsBoxes(false);
    SetShown(skipBtn, false);
    CompleteTask({0, 0, 0});
}

// Brings every good back to its unpicked state, then resets the totals and the clock. Gaps in the
// item list are skipped.
void AT_IsuueTask_LSDLB_LN::GameAgain() {
    StopClock();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* good = ItemAt(i);
        if (!good) continue;
        SetShown(good->MainObj(), true);
        if (::ElementContent* content = good->ElementContent()) {
            engine::Node* look = content->GetNode();
            // Killed before scale and position are restored, since a running tween would overwrite
            // them; the same holds for the sprite's colour below.
            engine::tween::KillTweens(look);
            look->SetLocalScale({1, 1, 1});
            look->SetLocalPosition({0, 0, 0});
            if (engine::SpriteRenderer* sr = content->SprteR()) {
                engine::tween::KillTweens(sr);
                sr->color = engine::Color{1, 1, 1, 1};
            }
            content->SetBoxState(true);
            content->SetClickState(true);
        }
        BindItemClick(i);
    }
    totalPrice = 0;
    totalTime = kSeconds;
    reduceTimer = 1;
    SetLabel(price, "");
    SetLabel(sum, "");
    // Comes last because it writes totalTime to the label and starts the clock, so both timer
    // values must be reset by then.
    ShowCountDown();
}

// Ends the task as failed when the player declines the retry. The clock needs no stop here, as
// OnFixedUpdate stopped it before opening the lose flow.
void AT_IsuueTask_LSDLB_LN::CloseGame() {
    SetLabel(price, "");
    SetLabel(timer, "");
    SetLabel(sum, "");
    totalPrice = 0;
    SetGoodsBoxes(false);
    TaskManualFail();
}

void AT_IsuueTask_LSDLB_LN::OnClickSkipButton() {
    const bool started = TapSkipButton(
        *this, SkipRules{}, panelsteps::SkipAdvID(achievementID), nullptr,
        [this] { return lnsteps::TaskRuns(this); },
        [this] {
            totalSwitch = true;
            SkipGame();
        },
        [this] {
            // The clock goes on after an unwatched ad, unless the task ended.
            if (lnsteps::TaskRuns(this)) totalSwitch = true;
        });
    // A card's skip has already ended the game; a playing ad stops the clock.
    if (started && lnsteps::TaskRuns(this)) StopClock();
    // Hidden after every tap, whatever came of it; ShowCountDown shows it again on a retry.
    SetShown(skipBtn, false);
}

// Completes the task whatever the total is, without the range check of IsGameOver.
void AT_IsuueTask_LSDLB_LN::SkipGame() {
    StopClock();
    SetLabel(price, "");
    SetShown(price, false);
    SetGoodsBoxes(false);
    CompleteTask({0, 0, 0});
}

void AT_IsuueTask_LSDLB_LN::CloseTask() {
    // Asked before the base call, which may change the answer; closing a task that is already over
    // leaves the clock and the button alone.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CloseTask();
    if (wasOver) return;
    StopClock();
    SetShown(skipBtn, false);
}

QV_COMPONENT(AT_IsuueTask_LSDLB_LN);
