#include "foundation/pools/PoolManager.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(PoolManager);
