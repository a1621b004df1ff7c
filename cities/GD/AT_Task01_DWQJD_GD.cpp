/*
 * Binds the layout's ele_HeiBan and game to the inherited opener and panel, which AT_OpenerTask_GD
 * drives.
 */
#include "cities/GD/AT_Task01_DWQJD_GD.h"

#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_Task01_DWQJD_GD::Describe(engine::Fields<AT_Task01_DWQJD_GD>& f) {
    using T = AT_Task01_DWQJD_GD;
    f.Base<AT_OpenerTask_GD>();
    f.Field("ele_HeiBan", &T::opener);
    f.Field("game", &T::panel);
}

QV_COMPONENT(AT_Task01_DWQJD_GD);
