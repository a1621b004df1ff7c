#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class Game1_JGGG_Food_CQ;

// One pot of the hotpot and the foods drawn in it.
class Game1_JGGG_Pot_CQ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_JGGG_Pot_CQ>& f);

    // The pot's foods of that id appear, tick and pulse.
    void ShowRightFood(int rightID);
    // The cross flashes (0.3 s in, 0.3 s out).
    void ShowFalse();
    // One of its foods, drawn at random, flashes.
    void ShowRandomFood();
    void ClearAllFood();
    // Not used by the panel's own flow.
    void ShowFoodInPan();
    void KeepRightFood(int rightID);

    std::vector<engine::Handle<Game1_JGGG_Food_CQ>> includeFoods;
    engine::Handle<engine::Image> falseImg;
    int potBtnNum = 0;  // scene data, never read
};
