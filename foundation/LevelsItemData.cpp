/*
 * Stores the id it is given as the object's itemID_.
 */
#include "foundation/LevelsItemData.h"

void LevelsItemData::ConstructOneself(int id) {
    itemID_ = id;
}
