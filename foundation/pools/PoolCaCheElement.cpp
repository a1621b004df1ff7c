/*
 * Ties a pooled object to its pool: OutPool records the lender, and InPool hands the element back
 * to it.
 */
#include "foundation/pools/PoolCaCheElement.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/pools/PoolCaCheObj.h"

void PoolCaCheElement::InPool(float delayTime) {
    if (PoolCaCheObj* pool = poolCache.Get()) pool->Push(this, delayTime);
}

void PoolCaCheElement::OutPool(PoolCaCheObj* _poolCache) {
    poolCache = _poolCache;
}

QV_COMPONENT(PoolCaCheElement);
