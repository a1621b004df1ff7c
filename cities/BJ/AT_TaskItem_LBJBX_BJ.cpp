#include "cities/BJ/AT_TaskItem_LBJBX_BJ.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_LBJBX_BJ);
