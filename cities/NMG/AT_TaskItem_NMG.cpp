#include "cities/NMG/AT_TaskItem_NMG.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_NMG);
