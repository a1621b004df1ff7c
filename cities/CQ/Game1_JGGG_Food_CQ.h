#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

// One food of the hotpot: its pictures fade together; `potID` is the pot it
// cooks in, the answer for the food.
class Game1_JGGG_Food_CQ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_JGGG_Food_CQ>& f);

    static constexpr float kHidden = 0.01f;

    // Every picture to alpha 1 over 0.3 s.
    void FoodAppear();
    // Every picture to 0.01 over 0.8 s.
    void FoodDisapppear();
    // A flash: to 1 over 0.3 s, then back to 0.01 over 0.3 s.
    void FoodShow();
    // The tick: to 1 over 0.3 s, 0.1 s held, to 0.01 over 0.3 s.
    void ShowTrue();
    // The endless pulse: scale 0.95 over 0.5 s and back.
    void ShowFood();

    int id = 0;
    int potID = 0;
    std::vector<engine::Handle<engine::Image>> includeImgs;
    engine::Handle<engine::Image> trueImg;
    engine::Tween showTweener;

private:
    void FadeAll(float to, float seconds);
};
