#pragma once

class PoolCaCheObj;

// What a pool asks of the objects it hands out and takes back.
class IPoolCaCheElement {
public:
    virtual ~IPoolCaCheElement() = default;
    // Goes back to the pool that handed this element out, after `delayTime`
    // seconds of game time (at once for 0).
    virtual void InPool(float delayTime) = 0;
    // Called by the pool at every hand-out.
    virtual void OutPool(PoolCaCheObj* _poolCache) = 0;
};
