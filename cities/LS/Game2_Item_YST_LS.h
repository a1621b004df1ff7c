#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// An ingredient of the weighing game: its kind (an index into the game's
// needed weights) and the weight the scale shows.
class Game2_Item_YST_LS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_Item_YST_LS>& f);

    int item_id = 0;
    int weight = 5;
};
