/*
 * Stores a piece's current place; it has no behaviour of its own.
 */
#include "cities/LN/AT_TaskItem_ZSH_LN.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_ZSH_LN::Describe(engine::Fields<AT_TaskItem_ZSH_LN>& f) {
    f.Field("index", &AT_TaskItem_ZSH_LN::index);
}

QV_COMPONENT(AT_TaskItem_ZSH_LN);
