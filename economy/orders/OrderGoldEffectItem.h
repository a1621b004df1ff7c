/*
 * Declares a coin component that moves its own node, switches _mainObj on and off for visibility,
 * and returns to _pool when fly_ completes.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class OrderGoldEffectPool;

// One coin of the pool: flies between two world points, then goes back.
class OrderGoldEffectItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderGoldEffectItem>& f);

    static constexpr float kFlySeconds = 0.8f;

    void Init(OrderGoldEffectPool* pool);
    void PlayEffect(engine::Vec3 startPos, engine::Vec3 endPos);
    void Show();
    void Hide();

    engine::Handle<OrderGoldEffectPool> _pool;
    engine::Handle<engine::Node> _mainObj;
    // Set when a flight lands and cleared by the pool's Recycle in the same callback, so it stays
    // true only if the pool is gone.
    bool _isOver = false;

private:
    engine::Tween fly_;
};
