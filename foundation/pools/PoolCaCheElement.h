#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "foundation/pools/IPoolCaCheElement.h"

class PoolCaCheObj;

// Base of every pooled object's component. It knows the pool that last
// handed it out and returns itself there.
class PoolCaCheElement : public engine::Behaviour, public IPoolCaCheElement {
public:
    static void Describe(engine::Fields<PoolCaCheElement>&) {}

    // Nothing happens for an element no pool handed out (placed by hand) or
    // whose pool is gone: the object stays as it is.
    void InPool(float delayTime) override;
    void OutPool(PoolCaCheObj* _poolCache) override;

    // Set at every hand-out and never cleared.
    engine::Handle<PoolCaCheObj> poolCache;
};
