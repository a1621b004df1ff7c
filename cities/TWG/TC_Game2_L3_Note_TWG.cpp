#include "cities/TWG/TC_Game2_L3_Note_TWG.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(TC_Game2_L3_Note_TWG);
