/*
 * Collects yacht taps in order and compares them with result once kYachts taps are in. TriggerTask
 * wires the boat to the panel and each yacht to its index. A wrong order leads to an offer to try
 * again, whose callbacks go either to Retry or to the loss panel and TaskManualFail. Tap boxes
 * serve as the state of a round: a tapped yacht stays off until Retry.
 */
#include "cities/GD/AT_Task06_XYL_GD.h"

#include "cities/GD/GDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_Task06_XYL_GD::Describe(engine::Fields<AT_Task06_XYL_GD>& f) {
    using T = AT_Task06_XYL_GD;
    f.Base<AT_IssueTask>();
    f.Field("elemt_Chuan", &T::elemt_Chuan);
    f.Field("element_YouTing", &T::element_YouTing);
}

namespace {
// Lets callers pass a missing element straight through: null in, null out.
ElementContent* TapOf(IElmement* e) {
    return e ? e->ElementContent() : nullptr;
}
}  // namespace

void AT_Task06_XYL_GD::TriggerTask() {
    AT_IssueTask::TriggerTask();
    if (ElementContent* boat = TapOf(elemt_Chuan.Get()))
        boat->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [] { gdsteps::OpenPanel(kGameID); })));
    for (int i = 0; i < static_cast<int>(element_YouTing.size()); ++i)
        if (ElementContent* yacht = TapOf(element_YouTing[i].Get()))
            yacht->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, i] {
                // The box goes off before the tap is counted, so a yacht enters clickResult at
                // most once per round. The loop index is captured by value and looked up again at
                // the tap.
                gdsteps::SetBox(TapOf(nodesteps::At(element_YouTing, i)), false);
                ClickYouTing(i);
                FadeYacht(i, 0, kFadeOutSeconds);
            })));
}

// Fades from whatever alpha the yacht has now, so the same code serves fading out and back in.
void AT_Task06_XYL_GD::FadeYacht(int i, float alpha, float seconds) {
    ElementContent* yacht = TapOf(nodesteps::At(element_YouTing, i));
    engine::SpriteRenderer* sr = yacht ? yacht->SprteR() : nullptr;
    if (!sr) return;
    engine::tween::To(
        sr, [](const engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, alpha, seconds)
        .SetTarget(this);
}

void AT_Task06_XYL_GD::SetYachtBoxes(bool on) {
    for (const auto& y : element_YouTing) gdsteps::SetBox(TapOf(y.Get()), on);
}

bool AT_Task06_XYL_GD::isSUc() const {
    // The size check comes first, so clickResult[i] below stays in range. The order counts: 1, 0
    // does not match 0, 1.
    if (clickResult.size() != result.size()) return false;
    for (size_t i = 0; i < result.size(); ++i)
        if (clickResult[i] != result[i]) return false;
    return true;
}

void AT_Task06_XYL_GD::ClickYouTing(int i) {
    if (IsTaskOver()) return;
    clickResult.push_back(i);
    if (static_cast<int>(clickResult.size()) < kYachts) return;
    // The boat stops opening the panel while the result is settled; Retry turns it back on.
    gdsteps::SetBox(TapOf(elemt_Chuan.Get()), false);
    if (isSUc()) {
        CompleteTask({0, 0, 0});
        return;
    }
    // The first callback starts a new round; the second shows the loss panel, whose own callback
    // fails the task.
    gdsteps::ShowAgain(kAgainText, achievementID, engine::Guard(this, [this] { Retry(); }),
                       engine::Guard(this, [this] {
                           ShowPanelFail(kLossText, achievementID,
                                         engine::Guard(this, [this] { TaskManualFail(); }));
                       }));
}

void AT_Task06_XYL_GD::Retry() {
    // The task may have ended while the offer was open, and a finished task must not get its taps
    // back.
    if (IsTaskOver()) return;
    gdsteps::SetBox(TapOf(elemt_Chuan.Get()), true);
    // Without the clear, the next round's first tap would already reach kYachts and be judged with
    // the old picks.
    clickResult.clear();
    for (int i = 0; i < static_cast<int>(element_YouTing.size()); ++i)
        FadeYacht(i, 1, kFadeInSeconds);
    SetYachtBoxes(true);
}

void AT_Task06_XYL_GD::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    SetYachtBoxes(false);
}

// Covers an ending in the middle of a round, when the boat and the untapped yachts still take
// taps.
void AT_Task06_XYL_GD::CloseTask() {
    AT_IssueTask::CloseTask();
    gdsteps::SetBox(TapOf(elemt_Chuan.Get()), false);
    SetYachtBoxes(false);
}

QV_COMPONENT(AT_Task06_XYL_GD);
