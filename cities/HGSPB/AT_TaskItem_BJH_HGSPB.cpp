#include "cities/HGSPB/AT_TaskItem_BJH_HGSPB.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_TaskItem_BJH_HGSPB);
