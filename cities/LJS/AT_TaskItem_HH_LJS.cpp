#include "cities/LJS/AT_TaskItem_HH_LJS.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_HH_LJS);
