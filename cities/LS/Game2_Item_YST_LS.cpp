/*
 * Holds data only, exposing item_id and weight to content; the weight is 5 unless content sets it.
 */
#include "cities/LS/Game2_Item_YST_LS.h"

#include "engine/content/ComponentTypes.h"

void Game2_Item_YST_LS::Describe(engine::Fields<Game2_Item_YST_LS>& f) {
    f.Field("item_id", &Game2_Item_YST_LS::item_id);
    f.Field("weight", &Game2_Item_YST_LS::weight);
}

QV_COMPONENT(Game2_Item_YST_LS);
