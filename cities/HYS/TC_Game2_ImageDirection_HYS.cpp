#include "cities/HYS/TC_Game2_ImageDirection_HYS.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(TC_Game2_ImageDirection_HYS);
