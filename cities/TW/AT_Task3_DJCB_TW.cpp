/*
 * Maps the content field ele onto the inherited opener, whose tap then opens the path panel.
 */
#include "cities/TW/AT_Task3_DJCB_TW.h"

#include "engine/content/ComponentTypes.h"

void AT_Task3_DJCB_TW::Describe(engine::Fields<AT_Task3_DJCB_TW>& f) {
    f.Base<AT_OpenerTask_TW>();
    f.Field("ele", &AT_Task3_DJCB_TW::opener);
    f.Method("EnterScene", &AT_Task3_DJCB_TW::EnterScene);
}

QV_COMPONENT(AT_Task3_DJCB_TW);
