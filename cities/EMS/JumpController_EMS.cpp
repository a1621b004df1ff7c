/*
 * Registers the shared hopper with its base's fields, adding none.
 */
#include "cities/EMS/JumpController_EMS.h"

#include "engine/content/ComponentTypes.h"

void JumpController_EMS::Describe(engine::Fields<JumpController_EMS>& f) {
    f.Base<JumpController>();
}

QV_COMPONENT(JumpController_EMS);
