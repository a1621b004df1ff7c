#include "cities/EMS/JumpController_EMS.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(JumpController_EMS);
