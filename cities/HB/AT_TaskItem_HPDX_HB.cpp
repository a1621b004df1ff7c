/*
 * Registers a component whose behaviour comes wholly from AT_TaskItem_Colored.
 */
#include "cities/HB/AT_TaskItem_HPDX_HB.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_HPDX_HB::Describe(engine::Fields<AT_TaskItem_HPDX_HB>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_HPDX_HB);
