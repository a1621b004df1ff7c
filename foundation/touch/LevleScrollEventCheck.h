#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"

// A list that scrolls on one axis inside a parent that scrolls on the
// other: a drag across the list's own axis is passed to the parents, from
// its begin to its end, and the list itself stays put.
class LevleScrollEventCheck : public engine::ScrollView {
public:
    static void Describe(engine::Fields<LevleScrollEventCheck>& f);

    bool routeToParent = false;

    // Calls `action` on every component of type T of every ancestor, nearest
    // ancestor first, components in their order.
    template <class T>
    void DoForParents(const std::function<void(T&)>& action) {
        for (engine::Node* n = GetNode()->Parent(); n; n = n->Parent())
            for (T* t : n->GetComponents<T>()) action(*t);
    }

    void OnDragPrepare(engine::PointerData& data) override;
    void OnDragBegin(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnDragEnd(engine::PointerData& data) override;
};
