/*
 * Replaces the base's item setup with the shared step that hides the souvenir's tap.
 */
#include "cities/HRB/AT_Task10_XDMT_HRB.h"

#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"

void AT_Task10_XDMT_HRB::Describe(engine::Fields<AT_Task10_XDMT_HRB>& f) {
    f.Base<AT_TaskBase>();
}

void AT_Task10_XDMT_HRB::InitATItem() {
    hrbsteps::HideSouvenirTap(*this);
}

QV_COMPONENT(AT_Task10_XDMT_HRB);
