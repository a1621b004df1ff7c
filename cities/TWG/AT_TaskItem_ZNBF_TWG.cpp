#include "cities/TWG/AT_TaskItem_ZNBF_TWG.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_ZNBF_TWG);
