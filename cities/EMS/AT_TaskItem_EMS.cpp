#include "cities/EMS/AT_TaskItem_EMS.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_EMS);
