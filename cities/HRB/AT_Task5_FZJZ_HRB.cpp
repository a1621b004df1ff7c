/*
 * Replaces the base item setup with hiding the souvenir's tap element; the base version is not
 * called.
 */
#include "cities/HRB/AT_Task5_FZJZ_HRB.h"

#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"

void AT_Task5_FZJZ_HRB::Describe(engine::Fields<AT_Task5_FZJZ_HRB>& f) {
    f.Base<AT_TaskBase>();
}

void AT_Task5_FZJZ_HRB::InitATItem() {
    hrbsteps::HideSouvenirTap(*this);
}

QV_COMPONENT(AT_Task5_FZJZ_HRB);
