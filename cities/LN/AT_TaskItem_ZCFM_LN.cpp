/*
 * Holds the data of one item or slot and two switches for its look and its taps; it decides
 * nothing itself.
 */
#include "cities/LN/AT_TaskItem_ZCFM_LN.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_TaskItem_ZCFM_LN::Describe(engine::Fields<AT_TaskItem_ZCFM_LN>& f) {
    using T = AT_TaskItem_ZCFM_LN;
    f.Field("index", &T::index);
    f.Field("weight", &T::weight);
    f.Field("parent", &T::parent);
    f.Field("ima", &T::ima);
    f.Field("kuang", &T::kuang);
}

void AT_TaskItem_ZCFM_LN::ThisSelectState(bool on) {
    nodesteps::SetShown(kuang, on);
}

void AT_TaskItem_ZCFM_LN::BtnState(bool on) {
    // Only the raycast target changes, so the image stays visible while taps pass it by.
    if (engine::Image* image = ima.Get()) image->SetRaycastTarget(on);
}

QV_COMPONENT(AT_TaskItem_ZCFM_LN);
