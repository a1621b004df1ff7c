#include "foundation/EffectObj.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(EffectObj);
