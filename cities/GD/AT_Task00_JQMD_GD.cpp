/*
 * Binds the layout's ele_Door and tc to the inherited opener and panel; the behaviour comes from
 * AT_OpenerTask_GD.
 */
#include "cities/GD/AT_Task00_JQMD_GD.h"

#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_Task00_JQMD_GD::Describe(engine::Fields<AT_Task00_JQMD_GD>& f) {
    using T = AT_Task00_JQMD_GD;
    f.Base<AT_OpenerTask_GD>();
    f.Field("ele_Door", &T::opener);
    f.Field("tc", &T::panel);
}

QV_COMPONENT(AT_Task00_JQMD_GD);
