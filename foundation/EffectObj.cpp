#include "foundation/EffectObj.h"
