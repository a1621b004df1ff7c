/*
 * Keeps one sign's tilt and light. The light follows two flags, isNight from the clock and
 * isDestory from the taps, and shows only when it is night and the sign is fixed.
 */
#include "cities/HK/AT08_TaskItem_SBPK_HK.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT08_TaskItem_SBPK_HK::Describe(engine::Fields<AT08_TaskItem_SBPK_HK>& f) {
    using T = AT08_TaskItem_SBPK_HK;
    f.Base<AT_TaskItem>();
    f.Field("isSlanting", &T::isSlanting);
    f.Field("rotateZ", &T::rotateZ);
    f.Field("obj_Liang", &T::obj_Liang);
    f.Field("isDestory", &T::isDestory);
}

void AT08_TaskItem_SBPK_HK::OnRotateAndDestory() {
    if (isSlanting) GetNode()->SetLocalEulerAngles({0, 0, rotateZ});
    isDestory = true;
    nodesteps::SetShown(obj_Liang, false);
}

void AT08_TaskItem_SBPK_HK::OnClick() {
    GetNode()->SetLocalEulerAngles({0, 0, 0});
    // isDestory stays true after a daytime tap on a broken sign, so it can still be fixed at
    // night.
    if (!isNight) return;
    isDestory = false;
    nodesteps::SetShown(obj_Liang, true);
}

void AT08_TaskItem_SBPK_HK::OnDayChange(bool night) {
    isNight = night;
    nodesteps::SetShown(obj_Liang, night && !isDestory);
}

QV_COMPONENT(AT08_TaskItem_SBPK_HK);
