#include "cities/FHGZ/AT_TaskItem_DQXW_FHGZ.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_DQXW_FHGZ);
