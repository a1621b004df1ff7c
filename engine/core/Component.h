#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {

// Base of every component. A component lives on exactly one node, which owns
// it; plain components have no lifecycle hooks (see Behaviour).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Node* GetNode() const { return node_; }
    const std::string& Name() const { return node_->Name(); }
    bool IsDestroying() const { return destroying_; }

    // Registered type name of this component's class (for tables, pools and
    // scene files); falls back to the compiler's name of the type.
    std::string TypeName() const;

    template <class T>
    T* GetComponent() const {
        return node_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return node_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return node_->GetComponentInParent<T>();
    }

protected:
    // Runs after the component is attached to its node, before any hook.
    virtual void OnAttached() {}

private:
    friend class Node;
    friend class Engine;
    Node* node_ = nullptr;
    bool destroying_ = false;
};

}  // namespace engine
