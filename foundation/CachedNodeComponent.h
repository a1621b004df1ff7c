#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// A scene component that reads and writes its placement through one cached
// node, which a subclass may point elsewhere (a camera rig's moving node).
class CachedNodeComponent : public engine::Behaviour {
public:
    // The cached node: the component's own node unless one was set.
    engine::Node* CachedTransform() const {
        engine::Node* n = cachedTransform.Get();
        return n ? n : GetNode();
    }
    engine::Node* CachedGO() const { return CachedTransform(); }
    void SetCachedTransform(engine::Node* node) { cachedTransform = node; }

protected:
    engine::Handle<engine::Node> cachedTransform;
};
