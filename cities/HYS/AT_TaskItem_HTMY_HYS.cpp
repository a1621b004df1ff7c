#include "cities/HYS/AT_TaskItem_HTMY_HYS.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_HTMY_HYS);
