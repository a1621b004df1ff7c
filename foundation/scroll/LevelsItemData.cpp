/*
 * Fills the item by storing the configuration id as its item id; the index stays untouched.
 */
#include "foundation/scroll/LevelsItemData.h"

void LevelsItemData::ConstructOneself(int id) {
    itemID_ = id;
}
