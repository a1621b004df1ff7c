#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/pools/PoolCaCheElement.h"

// Where a pool's new instances come from.
enum class ResFrom : int {
    Prefab = 0,     // the template object the pool references
    Resources = 1,  // a template loaded by path (`prefName`) through the content system
};

// What became of an element given back to a pool.
enum class PoolPushResult {
    Kept,         // deactivated and appended to the free list
    AlreadyFree,  // was in the free list already: deactivated, kept once
    Destroyed,    // the free list was full
    Delayed,      // will be taken back later, on the pool's object
    Missing,      // no element, or it was destroyed
    Refused,      // not of the pool's kind: destroyed, never handed out again
};

// One pool of one kind of pooled object. It hands out a free element (the
// one returned earliest) or creates one when none is free, and takes
// elements back, keeping at most `poolMaxCount` free ones. The number in use
// at once is unbounded. The pool resets nothing: each element's own show
// operation sets what it needs.
class PoolCaCheObj : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PoolCaCheObj>& f);

    // A test of the caller's element type, made before anything is handed out.
    using ElementTest = bool (*)(const PoolCaCheElement&);

    // An element under `parentTran`, active and bound to this pool; null
    // (logged) when none can be made or the pool's element is not a T.
    template <class T>
    T* Get(engine::Node* parentTran) {
        static_assert(std::is_base_of_v<PoolCaCheElement, T>);
        return static_cast<T*>(Take(parentTran, nullptr, false, &IsA<T>));
    }
    // The same, then placed at `position` (local or world) before it is bound.
    template <class T>
    T* Get(engine::Vec3 position, engine::Node* parentTran, bool isLocalPos) {
        static_assert(std::is_base_of_v<PoolCaCheElement, T>);
        return static_cast<T*>(Take(parentTran, &position, isLocalPos, &IsA<T>));
    }
    // Takes `mono` back: at once when `delaytime` <= 0, else after that many
    // seconds of game time. A delayed return logs its failures; an immediate
    // one reports them to the caller.
    template <class T>
    PoolPushResult Push(T* mono, float delaytime) {
        static_assert(std::is_base_of_v<PoolCaCheElement, T>);
        return PushElement(mono, delaytime);
    }

    virtual PoolCaCheElement* Take(engine::Node* parentTran, const engine::Vec3* position,
                                   bool isLocalPos, ElementTest accepts);
    virtual PoolPushResult PushElement(PoolCaCheElement* mono, float delaytime);

    // The delayed return, run on this pool's object.
    engine::Routine PushYield(engine::Handle<PoolCaCheElement> mono, float delaytime);

    // The free list, oldest return first.
    const std::vector<engine::Handle<PoolCaCheElement>>& Pool() const { return poolComponetList; }

    ResFrom res = ResFrom::Prefab;
    std::string prefName;
    engine::Handle<engine::Node> prefab;
    int poolMaxCount = 0;
    std::string componetName;  // the element's registered type name

    std::vector<engine::Handle<PoolCaCheElement>> poolComponetList;
    engine::Handle<PoolCaCheElement> tempMono;
    engine::Handle<engine::Node> tempObj;

private:
    template <class T>
    static bool IsA(const PoolCaCheElement& e) {
        return dynamic_cast<const T*>(&e) != nullptr;
    }
    // A new instance and its element; null (logged, nothing left behind)
    // when it cannot be made or lacks the element.
    PoolCaCheElement* Create(engine::Node* parentTran);
    PoolPushResult PushNow(PoolCaCheElement* mono);
    bool IsFree(const PoolCaCheElement* mono) const;
    std::string Label() const;
};
