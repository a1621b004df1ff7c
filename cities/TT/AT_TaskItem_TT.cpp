/*
 * Describes the item through its AT_TaskItem base, adding no fields.
 */
#include "cities/TT/AT_TaskItem_TT.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_TT::Describe(engine::Fields<AT_TaskItem_TT>& f) {
    f.Base<AT_TaskItem>();
}

QV_COMPONENT(AT_TaskItem_TT);
