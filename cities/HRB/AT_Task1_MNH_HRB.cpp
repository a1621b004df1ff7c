#include "cities/HRB/AT_Task1_MNH_HRB.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_Task1_MNH_HRB);
