/*
 * Loops a road piece by putting it back above its partner once it has scrolled down to kWrapAt.
 * Init must run first: it sets the partner, the pass callback and the rect the other methods read;
 * without a rect AnchoredY gives 0, so Flash does nothing.
 */
#include "cities/GD/Game4_HHSTC_Lu_Step_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"

void Game4_HHSTC_Lu_Step_GD::Describe(engine::Fields<Game4_HHSTC_Lu_Step_GD>& f) {
    f.Field("obstacles", &Game4_HHSTC_Lu_Step_GD::obstacles);
}

void Game4_HHSTC_Lu_Step_GD::Init(Game4_HHSTC_Lu_Step_GD* o, std::function<void()> onWrap,
                                  float y) {
    if (y == 0) {
        nodesteps::SetShown(lastObstacle, false);
        lastObstacle = nullptr;
    }
    other = o;
    flash = std::move(onWrap);
    rect_Lu = GetNode()->GetComponent<engine::UiRect>();
    if (engine::UiRect* r = rect_Lu.Get()) r->SetAnchoredPosition({0, y});
}

float Game4_HHSTC_Lu_Step_GD::AnchoredY() const {
    const engine::UiRect* r = rect_Lu.Get();
    return r ? r->AnchoredPosition().y : 0;
}

void Game4_HHSTC_Lu_Step_GD::Flash() {
    if (AnchoredY() > kWrapAt) return;
    if (flash) flash();
    FlashItemAndRefreshPos();
}

void Game4_HHSTC_Lu_Step_GD::FlashItemAndRefreshPos() {
    Game4_HHSTC_Lu_Step_GD* o = other.Get();
    engine::UiRect* r = rect_Lu.Get();
    // The new place is measured from the partner, so scrolling past kWrapAt opens no gap: with the
    // partner at -10 this piece lands at 735.
    if (o && r)
        r->SetAnchoredPosition(
            {o->rect_Lu ? o->rect_Lu->AnchoredPosition().x : 0, o->AnchoredY() + kGap});
    // Hidden before the draw, which may pick the same node again.
    nodesteps::SetShown(lastObstacle, false);
    if (obstacles.empty()) return;
    lastObstacle = obstacles[engine::Random::Int(0, static_cast<int>(obstacles.size()))];
    nodesteps::SetShown(lastObstacle, true);
}

QV_COMPONENT(Game4_HHSTC_Lu_Step_GD);
