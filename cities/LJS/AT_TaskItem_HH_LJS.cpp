/*
 * Registers the coloured chat item with just its base class's fields.
 */
#include "cities/LJS/AT_TaskItem_HH_LJS.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_HH_LJS::Describe(engine::Fields<AT_TaskItem_HH_LJS>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_HH_LJS);
