/*
 * Takes the given id as the order's item id and leaves its other state alone.
 */
#include "economy/OrderWindowItemData.h"

void OrderWindowItemData::ConstructOneself(int id) {
    itemID_ = id;
}
