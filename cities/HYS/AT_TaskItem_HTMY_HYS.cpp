/*
 * Registers the chest item and adds its colour index to the coloured item's fields.
 */
#include "cities/HYS/AT_TaskItem_HTMY_HYS.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_HTMY_HYS::Describe(engine::Fields<AT_TaskItem_HTMY_HYS>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_HTMY_HYS::colorIndex);
}

QV_COMPONENT(AT_TaskItem_HTMY_HYS);
