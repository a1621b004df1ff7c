#include "foundation/PoolManager.h"
