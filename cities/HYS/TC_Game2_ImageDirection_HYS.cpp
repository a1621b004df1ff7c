/*
 * Registers the picture component and its direction field, which is set for each picture.
 */
#include "cities/HYS/TC_Game2_ImageDirection_HYS.h"

#include "engine/content/ComponentTypes.h"

void TC_Game2_ImageDirection_HYS::Describe(engine::Fields<TC_Game2_ImageDirection_HYS>& f) {
    f.Field("direction", &TC_Game2_ImageDirection_HYS::direction);
}

QV_COMPONENT(TC_Game2_ImageDirection_HYS);
