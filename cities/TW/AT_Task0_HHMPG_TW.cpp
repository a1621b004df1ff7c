/*
 * Maps the content field ele_GeLou onto the inherited opener, which the base's OnCreate binds to
 * the panel.
 */
#include "cities/TW/AT_Task0_HHMPG_TW.h"

#include "engine/content/ComponentTypes.h"

void AT_Task0_HHMPG_TW::Describe(engine::Fields<AT_Task0_HHMPG_TW>& f) {
    f.Base<AT_OpenerTask_TW>();
    f.Field("ele_GeLou", &AT_Task0_HHMPG_TW::opener);
    f.Method("OpenGeLouTC0", &AT_Task0_HHMPG_TW::OpenGeLouTC0);
}

QV_COMPONENT(AT_Task0_HHMPG_TW);
