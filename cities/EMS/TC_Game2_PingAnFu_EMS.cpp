/*
 * Checks pillar taps against a fixed order, with idx as the next step. Arming binds the pillars to
 * PlayerTap, which passes taps to ClickPillar unless the skip is playing. The skip schedules its
 * own ClickPillar calls, so both ways share the same checks and the same ending. isGameOver blocks
 * taps during the failure pop-ups and after the end, while isTriggerTask tells whether a task is
 * armed.
 */
#include "cities/EMS/TC_Game2_PingAnFu_EMS.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game2_PingAnFu_EMS::Describe(engine::Fields<TC_Game2_PingAnFu_EMS>& f) {
    using T = TC_Game2_PingAnFu_EMS;
    f.Base<BaseGamePanel>();
    f.Field("pillars", &T::pillars);
    f.Field("skip_Button", &T::skip_Button);
}

TC_Game2_PingAnFu_EMS::TC_Game2_PingAnFu_EMS() {
    skipRules.hideWhenIdle = true;
}

bool TC_Game2_PingAnFu_EMS::IsRunning() const {
    return isTriggerTask && !TaskOver();
}

void TC_Game2_PingAnFu_EMS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(IsRunning() && !isGameOver);
}

void TC_Game2_PingAnFu_EMS::InitPanel() {
    nodesteps::SetShown(skip_Button, isTriggerTask);
    BaseGamePanel::InitPanel();
}

void TC_Game2_PingAnFu_EMS::OnTaskArmed(AT_TaskBase& armed) {
    task = &armed;
    isTriggerTask = true;
    ShowSkip();
    // Listeners are replaced, not added: arming a second time would otherwise count one tap twice.
    for (int i = 0; i < static_cast<int>(pillars.size()); ++i)
        if (engine::Button* b = pillars[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { PlayerTap(i); }));
}

void TC_Game2_PingAnFu_EMS::PlayerTap(int clickIdx) {
    // The skip plays the order by itself; a tap in between would break it.
    if (autoPlaying_) return;
    ClickPillar(clickIdx);
}

void TC_Game2_PingAnFu_EMS::ClickPillar(int clickIdx) {
    // A timed-out task leaves the panel armed; its pillars must go dead too.
    if (isGameOver || !IsRunning()) return;
    // The order 0, 3, 1, 1, 2, 2 needs pillars 1 and 2 twice running, so a repeated tap can be
    // right. The sixth right tap ends the game, which keeps idx inside the list here.
    if (clickIdx != clickIdxs[static_cast<size_t>(idx)]) {
        // No more taps count while the pop-ups are up; the retry clears it.
        isGameOver = true;
        ShowPanelLoseFlow(kLoseTextID, kAgainTextID, -1, engine::Guard(this, [this] { Retry(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
        return;
    }
    idx += 1;
    Pulse(clickIdx);
    if (static_cast<size_t>(idx) < clickIdxs.size()) return;
    panelsteps::ShowWin(TaskSlot(), nullptr);
    if (AT_TaskBase* t = task.Get()) t->CompleteTask({0, 0, 0});
    isTriggerTask = false;
    HideSkip();
    // A finished game is marked over as well, so SkipGame turns back too.
    isGameOver = true;
    autoPlaying_ = false;
}

void TC_Game2_PingAnFu_EMS::Retry() {
    isGameOver = false;
    // Only the progress is reset; the task stays armed and its time is not touched here.
    idx = 0;
}

void TC_Game2_PingAnFu_EMS::GiveUp() {
    isGameOver = true;
    // The countdown runs on under the pop-ups: an ended task is not failed twice.
    if (IsRunning()) task.Get()->TaskManualFail();
    // Must follow the IsRunning test above, which reads this flag: cleared earlier, the task would
    // never be failed.
    isTriggerTask = false;
    HideSkip();
}

void TC_Game2_PingAnFu_EMS::Pulse(int clickIdx) {
    if (clickIdx < 0 || clickIdx >= static_cast<int>(pillars.size())) return;
    engine::Button* b = pillars[static_cast<size_t>(clickIdx)].Get();
    // The pulsed look is the second child, so a pillar with fewer than two children counts its tap
    // without a pulse.
    engine::Node* look = b && b->GetNode()->ChildCount() > 1 ? b->GetNode()->GetChild(1) : nullptr;
    if (!look) return;
    // A second tap on the same pillar can land inside the 0.6 second pulse. The new sequence then
    // starts from the current scale and still settles at 1.
    engine::tween::KillTweens(look);
    engine::tween::NewSequence()
        .Append(engine::tween::ScaleTo(look, kPulseScale, kPulseSeconds))
        .Append(engine::tween::ScaleTo(look, 1.0f, kPulseSeconds))
        .SetTarget(look);
}

void TC_Game2_PingAnFu_EMS::SkipGame() {
    // The game may have ended while the ad played.
    if (isGameOver || autoPlaying_) return;
    HideSkip();
    // The skip plays the whole order, so the player's own progress is dropped; otherwise its first
    // tap would be judged against a later step.
    idx = 0;
    autoPlaying_ = true;
    for (size_t k = 0; k < clickIdxs.size(); ++k) {
        const int pillar = clickIdxs[k];
        // Taps fall at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 seconds, the last one completing the task.
        // The pillar is captured by value because the loop is long over by then.
        PXUtils::TimeTween(kAutoTapStep * static_cast<float>(k), {},
                           engine::Guard(this, [this, pillar] { ClickPillar(pillar); }))
            .SetTarget(this);
    }
}

QV_COMPONENT(TC_Game2_PingAnFu_EMS);
