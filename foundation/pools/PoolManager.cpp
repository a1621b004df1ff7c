#include "foundation/pools/PoolManager.h"
