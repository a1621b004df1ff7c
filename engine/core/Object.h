#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Base of everything a weak Handle can point at (nodes, components, scenes).
// Each live object owns one slot of a global table; a slot's generation
// changes when its object dies, so stale handles read as absent instead of
// dangling.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return gen_; }

    // Resolves a slot; nullptr when the object there died or was replaced.
    static Object* Resolve(uint32_t slot, uint32_t gen);
    static size_t LiveCount();

private:
    uint32_t slot_;
    uint32_t gen_;
};

// Weak, generation-checked reference. Reading one after its object was
// destroyed gives nullptr; there is no way to get a dangling pointer out of it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* obj) {  // NOLINT: implicit on purpose, handles stand in for pointers
        if (obj) {
            slot_ = obj->SlotIndex();
            gen_ = obj->SlotGeneration();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<const T*>(other.Get())) {}

    T* Get() const {
        if (slot_ == 0) return nullptr;
        // The slot's generation guarantees the object is the one stored, of
        // the type it was stored with.
        return static_cast<T*>(Object::Resolve(slot_, gen_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { slot_ = gen_ = 0; }

    // Identity, even after death: two handles to the same (dead) object match.
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace engine
