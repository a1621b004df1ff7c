/*
 * Shows, flashes and hides the foods drawn in one pot by passing each call on to the foods in
 * includeFoods, and flashes the pot's cross through falseImg. The pot stores no progress: what the
 * player sees follows from the last calls made on each food. Each method resolves its handles anew
 * and passes over those that yield nothing.
 */
#include "cities/CQ/Game1_JGGG_Pot_CQ.h"

#include "cities/CQ/Game1_JGGG_Food_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

void Game1_JGGG_Pot_CQ::Describe(engine::Fields<Game1_JGGG_Pot_CQ>& f) {
    using T = Game1_JGGG_Pot_CQ;
    f.Field("includeFoods", &T::includeFoods);
    f.Field("falseImg", &T::falseImg);
    f.Field("potBtnNum", &T::potBtnNum);
}

void Game1_JGGG_Pot_CQ::ShowRightFood(int rightID) {
    for (auto& h : includeFoods)
        if (Game1_JGGG_Food_CQ* food = h.Get(); food && food->id == rightID) {
            food->FoodAppear();
            food->ShowTrue();
            food->ShowFood();
        }
}

void Game1_JGGG_Pot_CQ::ShowFalse() {
    engine::Log::Info("ShowFalse");
    engine::Image* cross = falseImg.Get();
    if (!cross) return;
    // Stops a flash still running, so that two fades do not drive the cross's alpha at once.
    tw::KillTweens(cross);
    engine::Handle<engine::Image> back(cross);
    tw::FadeGraphic(cross, 1, 0.3f).OnComplete([back] {
        engine::Log::Info("over");
        if (engine::Image* i = back.Get()) tw::FadeGraphic(i, Game1_JGGG_Food_CQ::kHidden, 0.3f);
    });
}

void Game1_JGGG_Pot_CQ::ShowRandomFood() {
    if (includeFoods.empty()) return;
    const int i = engine::Random::Int(0, static_cast<int>(includeFoods.size()));
    if (Game1_JGGG_Food_CQ* food = includeFoods[static_cast<size_t>(i)].Get()) food->FoodShow();
}

void Game1_JGGG_Pot_CQ::ClearAllFood() {
    for (auto& h : includeFoods)
        if (Game1_JGGG_Food_CQ* food = h.Get()) food->FoodDisapppear();
}

void Game1_JGGG_Pot_CQ::ShowFoodInPan() {
    for (auto& h : includeFoods)
        if (Game1_JGGG_Food_CQ* food = h.Get()) food->FoodAppear();
}

// Narrows a pot whose foods are already showing: the match is ticked without FoodAppear, unlike in
// ShowRightFood, and the others disappear.
void Game1_JGGG_Pot_CQ::KeepRightFood(int rightID) {
    for (auto& h : includeFoods) {
        Game1_JGGG_Food_CQ* food = h.Get();
        if (!food) continue;
        if (food->id == rightID) {
            food->ShowTrue();
            food->ShowFood();
        } else {
            food->FoodDisapppear();
        }
    }
}

QV_COMPONENT(Game1_JGGG_Pot_CQ);
