/*
 * Registers the task with the base task's fields and behaviour unchanged.
 */
#include "cities/HRB/AT_Task1_MNH_HRB.h"

#include "engine/content/ComponentTypes.h"

void AT_Task1_MNH_HRB::Describe(engine::Fields<AT_Task1_MNH_HRB>& f) {
    f.Base<AT_TaskBase>();
}

QV_COMPONENT(AT_Task1_MNH_HRB);
