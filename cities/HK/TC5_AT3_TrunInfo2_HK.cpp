/*
 * Slides the inherited pointer over a shorter way in the same rotateTime, so it moves slower.
 */
#include "cities/HK/TC5_AT3_TrunInfo2_HK.h"

#include "engine/content/ComponentTypes.h"

void TC5_AT3_TrunInfo2_HK::Describe(engine::Fields<TC5_AT3_TrunInfo2_HK>& f) {
    f.Base<TC5_AT3_TrunInfo_HK>();
}

void TC5_AT3_TrunInfo2_HK::Begin() {
    Slide(kShortRange);
}

QV_COMPONENT(TC5_AT3_TrunInfo2_HK);
