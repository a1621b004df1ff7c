#include "theater/Theater_HZ_SetCameraStartPostion.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(Theater_HZ_SetCameraStartPostion);
