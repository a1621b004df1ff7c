/*
 * Registers the item with its base's fields, adding none.
 */
#include "cities/EMS/AT_TaskItem_EMS.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_EMS::Describe(engine::Fields<AT_TaskItem_EMS>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_EMS);
