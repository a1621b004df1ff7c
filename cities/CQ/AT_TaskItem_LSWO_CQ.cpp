/*
 * Registers the companion's colour index on top of the fields described by its coloured base.
 */
#include "cities/CQ/AT_TaskItem_LSWO_CQ.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_LSWO_CQ::Describe(engine::Fields<AT_TaskItem_LSWO_CQ>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_LSWO_CQ::colorIndex);
}

QV_COMPONENT(AT_TaskItem_LSWO_CQ);
