/*
 * Binds both grid coordinates to their keys in authored data.
 */
#include "foundation/ItemIndex.h"

void ItemIndex::Describe(engine::Fields<ItemIndex>& f) {
    f.Field("x", &ItemIndex::x);
    f.Field("y", &ItemIndex::y);
}
