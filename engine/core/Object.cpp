/*
 * Gives each Object a slot in one global table for its lifetime. The generation rises at both
 * birth and death, so a live object's is odd, and a handle resolves only while slot and generation
 * both match.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Slot {
    Object* obj = nullptr;
    uint32_t gen = 0;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> free;
    size_t live = 0;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot_];
    s.obj = this;
    // First use of a slot gives generation 1; death makes it 2 and reuse 3, so a handle holding 1
    // stays unresolved.
    gen_ = ++s.gen;
    ++t.live;
}

Object::~Object() {
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    s.obj = nullptr;
    ++s.gen;  // invalidates every handle to this object
    t.free.push_back(slot_);
    --t.live;
}

Object* Object::Resolve(uint32_t slot, uint32_t gen) {
    SlotTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.gen == gen ? s.obj : nullptr;
}

size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
