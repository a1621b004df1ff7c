/*
 * Keeps a table from behaviour slot to named callbacks, through which an animation event reaches
 * the behaviours of a node. Slots are reused, so each entry also holds a handle to its owner, and
 * lookups trust an entry only when that handle matches the behaviour at hand.
 */
#include "engine/anim/AnimationEventMethods.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace engine {

AnimationEventMethods& AnimationEventMethods::Get() {
    return Engine::Get().Service<AnimationEventMethods>();
}

void AnimationEventMethods::Add(Behaviour* owner, std::string name, Method method) {
    if (!owner || !method) return;
    // Pruned before the new entry exists, as one without an owner yet would count as dead. If 40
    // of 64 entries survive, the next pruning comes at 80; if 10 survive, at 64 again.
    if (bySlot_.size() >= pruneAt_) {
        DropDead();
        pruneAt_ = std::max<size_t>(64, bySlot_.size() * 2);
    }
    Entry& entry = bySlot_[owner->SlotIndex()];
    // A slot is reused once its object dies: a stale entry starts over.
    if (entry.owner.Get() != owner) entry = Entry{Handle<Behaviour>(owner), {}};
    for (auto& [n, m] : entry.methods)
        if (n == name) {
            m = std::move(method);
            return;
        }
    entry.methods.emplace_back(std::move(name), std::move(method));
}

void AnimationEventMethods::RemoveAll(Behaviour* owner) {
    if (!owner) return;
    auto it = bySlot_.find(owner->SlotIndex());
    // The owner check protects an entry that another behaviour holds in the same slot.
    if (it != bySlot_.end() && it->second.owner.Get() == owner) bySlot_.erase(it);
}

int AnimationEventMethods::Invoke(Node* node, const AnimationEventData& event) {
    if (!node) return 0;
    // Handles, not pointers: a method may destroy its neighbours.
    std::vector<Handle<Behaviour>> behaviours;
    for (Behaviour* b : node->GetComponents<Behaviour>()) behaviours.emplace_back(b);
    int called = 0;
    for (const Handle<Behaviour>& h : behaviours) {
        Behaviour* b = h.Get();
        if (!b) continue;
        // Looked up anew for each behaviour, since the method called before may have added or
        // removed entries.
        auto it = bySlot_.find(b->SlotIndex());
        if (it == bySlot_.end() || it->second.owner.Get() != b) continue;
        // Called through a copy: a method that replaces itself or calls RemoveAll would otherwise
        // destroy the function while it runs.
        Method method;
        for (const auto& [n, m] : it->second.methods)
            if (n == event.name) method = m;
        if (!method) continue;
        method(event);
        ++called;
    }
    return called;
}

void AnimationEventMethods::DropDead() {
    std::erase_if(bySlot_, [](const auto& kv) { return !kv.second.owner; });
}

}  // namespace engine
