/*
 * Registers the item with the speaking item's fields and adds none.
 */
#include "cities/JL/JLVoicedItem.h"

void JLVoicedItem::Describe(engine::Fields<JLVoicedItem>& f) {
    f.Base<AT_TaskItem_Speaking>();
}
