/*
 * Turns a tap on a dirty spot into one fade and one report to the panel. Both tap entries start
 * with FadeAway, which yields a tween for the first tap alone, and both leave the report to the
 * end of a tween, so the panel's IsWin runs after the fade and not at the tap.
 */
#include "cities/HB/Game4_GTHT_HB_Clean.h"

#include "cities/HB/Game4_GTHT_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"

void Game4_GTHT_HB_Clean::Describe(engine::Fields<Game4_GTHT_HB_Clean>& f) {
    using T = Game4_GTHT_HB_Clean;
    f.Field("selfImg", &T::selfImg);
    f.Field("allCleanGO", &T::allCleanGO);
    f.Field("id", &T::id);
    f.Field("game4_GTHT_HB", &T::game4_GTHT_HB);
    f.Method("Clean", &T::Clean);
    f.Method("CleanSelf", &T::CleanSelf);
}

std::optional<engine::Tween> Game4_GTHT_HB_Clean::FadeAway() {
    engine::Image* self = selfImg.Get();
    // The raycast flag doubles as the mark of a spot already tapped: with it off, or with no
    // image, the caller gets no tween and must not count.
    if (!self || !self->RaycastTarget()) return std::nullopt;
    self->SetRaycastTarget(false);
    return engine::tween::FadeGraphic(self, Game4_GTHT_HB::kDirtyAlpha,
                                      Game4_GTHT_HB::kDirtySeconds);
}

void Game4_GTHT_HB_Clean::Counted() {
    if (Game4_GTHT_HB* panel = game4_GTHT_HB.Get()) panel->IsWin();
}

void Game4_GTHT_HB_Clean::Clean() {
    std::optional<engine::Tween> away = FadeAway();
    if (!away) return;
    // The clean picture takes 0.4 s against the spot's 0.3 s, so the count waits for the longer
    // fade.
    engine::Tween clean =
        engine::tween::FadeGraphic(nodesteps::At(allCleanGO, id), 1, Game4_GTHT_HB::kCleanSeconds);
    // A spot whose clean picture is missing still counts, as its own fade ends.
    (clean.IsActive() ? clean : *away).OnComplete(engine::Guard(this, [this] { Counted(); }));
}

void Game4_GTHT_HB_Clean::CleanSelf() {
    std::optional<engine::Tween> away = FadeAway();
    if (away) away->OnComplete(engine::Guard(this, [this] { Counted(); }));
}

QV_COMPONENT(Game4_GTHT_HB_Clean);
