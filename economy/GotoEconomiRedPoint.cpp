#include "economy/GotoEconomiRedPoint.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(GotoEconomiRedPoint);
