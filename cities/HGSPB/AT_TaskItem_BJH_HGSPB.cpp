/*
 * Registers a task item that adds no fields to those of AT_TaskItem_Colored.
 */
#include "cities/HGSPB/AT_TaskItem_BJH_HGSPB.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_BJH_HGSPB::Describe(engine::Fields<AT_TaskItem_BJH_HGSPB>& f) {
    f.Base<AT_TaskItem_Colored>();
}

QV_COMPONENT(AT_TaskItem_BJH_HGSPB);
