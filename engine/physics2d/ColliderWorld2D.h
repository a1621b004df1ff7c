#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;

// The enabled 2D colliders of an engine, in the order they were enabled, and
// their trigger contacts, updated once per fixed step.
class ColliderWorld2D : public EngineService {
public:
    ColliderWorld2D();
    ~ColliderWorld2D() override;

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // Live colliders enabled on active nodes, in enable order.
    std::vector<Collider2D*> Colliders() const;

    // Finds the contacts that began and ended since the last step and tells
    // the listeners: every exit first, then every enter. Runs by itself at
    // each fixed step.
    void StepTriggers();

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Contact {
        Key key;
        Handle<Collider2D> a, b;
    };

    int hookId_ = 0;
    std::vector<Handle<Collider2D>> colliders_;
    std::vector<Contact> contacts_;
};

}  // namespace engine
