#include "cities/TT/AT_TaskItem_TT.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_TT);
