/*
 * Keeps deactivated elements in a free list and lends them out again. Take serves the front of the
 * list or falls back on Create, then activates, places and binds the element; the binding is what
 * lets PoolCaCheElement::InPool find its way back to PushElement. Immediate and delayed returns
 * both end in PushNow, which decides whether the element is kept or destroyed. The list holds
 * handles, so an element destroyed while it waits is dropped at the next Take or return.
 */
#include "foundation/pools/PoolCaCheObj.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void PoolCaCheObj::Describe(engine::Fields<PoolCaCheObj>& f) {
    f.Field("res", &PoolCaCheObj::res);
    f.Field("prefName", &PoolCaCheObj::prefName);
    f.Field("prefab", &PoolCaCheObj::prefab);
    f.Field("poolMaxCount", &PoolCaCheObj::poolMaxCount);
    f.Field("componetName", &PoolCaCheObj::componetName);
}

using engine::Handle;
using engine::Log;
using engine::Node;

PoolCaCheElement* PoolCaCheObj::Take(Node* parentTran, const engine::Vec3* position,
                                     bool isLocalPos, ElementTest accepts) {
    // A free element stays under the parent it was returned under, so it
    // can die with that parent while it waits here.
    std::erase_if(poolComponetList, [](const Handle<PoolCaCheElement>& h) { return !h; });

    PoolCaCheElement* element = nullptr;
    if (poolComponetList.empty()) {
        element = Create(parentTran);
        if (!element) return nullptr;
        if (!accepts(*element)) {
            Log::Error(Label() + ": its element " + element->TypeName() +
                       " is not of the type asked for");
            // The free list was empty, so this keeps the element if `poolMaxCount` is at least 1
            // and destroys it otherwise.
            PushNow(element);  // free for a caller of the right type, or destroyed
            return nullptr;
        }
    } else {
        element = poolComponetList.front().Get();
        // Tested before it leaves the list, so a request for the wrong type costs the pool
        // nothing: the element stays first in line.
        if (!accepts(*element)) {
            Log::Error(Label() + ": its element " + element->TypeName() +
                       " is not of the type asked for");
            return nullptr;
        }
        poolComponetList.erase(poolComponetList.begin());
        element->GetNode()->SetParent(parentTran, true);
    }

    // Taken before the activation: the enable hooks run inside SetActive, and afterwards only the
    // handle can tell whether the raw pointers still lead anywhere.
    Handle<PoolCaCheElement> h(element);
    Node* obj = element->GetNode();
    tempMono = element;
    tempObj = obj;
    obj->SetActive(true);
    if (position) {
        if (isLocalPos)
            obj->SetLocalPosition(*position);
        else
            obj->SetPosition(*position);
    }
    // The element's own enable hooks may have destroyed it.
    if (!h) return nullptr;
    // Bound last, so while the enable hooks run `poolCache` does not yet reflect this hand-out.
    element->OutPool(this);
    return element;
}

PoolCaCheElement* PoolCaCheObj::Create(Node* parentTran) {
    Node* obj = nullptr;
    switch (res) {
        case ResFrom::Prefab:
            if (!prefab) {
                Log::Error(Label() + ": no template object to create an element from");
                return nullptr;
            }
            obj = engine::SceneFile::Clone(prefab.Get(), parentTran);
            break;
        case ResFrom::Resources:
            if (prefName.empty()) {
                Log::Error(Label() + ": no template path to create an element from");
                return nullptr;
            }
            obj = engine::SceneFile::Instantiate(prefName, parentTran);
            break;
        default:
            Log::Error(Label() + ": unknown res " + std::to_string(static_cast<int>(res)));
            return nullptr;
    }
    if (!obj) {
        Log::Error(Label() + ": could not create an element");
        return nullptr;
    }

    PoolCaCheElement* element = nullptr;
    for (const auto& c : obj->Components()) {
        // The name has to match exactly, so a derived component registered under another name is
        // passed over; the cast then confirms that the match is a pooled element.
        if (c->IsDestroying() || c->TypeName() != componetName) continue;
        element = dynamic_cast<PoolCaCheElement*>(c.get());
        if (element) break;
    }
    if (!element) {
        // An authoring error: the instance is no use to anyone, so it must
        // not stay behind active in the scene.
        Log::Error(Label() + ": the new instance \"" + obj->Name() + "\" has no pooled element \"" +
                   componetName + "\"");
        obj->SetActive(false);
        engine::Destroy(obj);
        return nullptr;
    }
    return element;
}

PoolPushResult PoolCaCheObj::PushElement(PoolCaCheElement* mono, float delaytime) {
    if (delaytime > 0) {
        if (StartRoutine(PushYield(Handle<PoolCaCheElement>(mono), delaytime), "PushYield"))
            return PoolPushResult::Delayed;
        // Routines need an active pool object; waiting would leave the
        // element out for good.
        Log::Warning(Label() + ": inactive, so a delayed return is taken back at once");
    }
    return PushNow(mono);
}

engine::Routine PoolCaCheObj::PushYield(Handle<PoolCaCheElement> mono, float delaytime) {
    // The routine holds a handle, not a pointer, because the element may be destroyed during the
    // wait; PushNow then gets null and answers Missing.
    co_await engine::WaitSeconds{delaytime};
    if (PushNow(mono.Get()) == PoolPushResult::Missing)
        Log::Warning(Label() + ": an element given back with a delay was destroyed meanwhile");
}

PoolPushResult PoolCaCheObj::PushNow(PoolCaCheElement* mono) {
    if (!mono || mono->IsDestroying() || mono->GetNode()->IsDestroying())
        return PoolPushResult::Missing;
    // Dead handles go first, or they would count against `poolMaxCount` below.
    std::erase_if(poolComponetList, [](const Handle<PoolCaCheElement>& h) { return !h; });
    Node* obj = mono->GetNode();
    // Checked before the capacity: with `poolMaxCount` 1 and this element already free, a second
    // return would otherwise find the list full and destroy an element that is still listed.
    if (IsFree(mono)) {
        obj->SetActive(false);
        return PoolPushResult::AlreadyFree;
    }
    if (mono->TypeName() != componetName) {
        // Kept, it would be handed out to callers expecting this pool's kind.
        Log::Error(Label() + ": refused an element of type " + mono->TypeName() + " (pool of \"" +
                   componetName + "\"), destroyed");
        obj->SetActive(false);
        engine::Destroy(obj);
        return PoolPushResult::Refused;
    }
    // With a limit of 2, a third free element is destroyed. With 0, the default, nothing is kept
    // and Take creates a new instance each time.
    if (static_cast<int>(poolComponetList.size()) >= poolMaxCount) {
        obj->SetActive(false);
        engine::Destroy(obj);
        return PoolPushResult::Destroyed;
    }
    obj->SetActive(false);
    poolComponetList.emplace_back(mono);
    return PoolPushResult::Kept;
}

bool PoolCaCheObj::IsFree(const PoolCaCheElement* mono) const {
    return std::any_of(poolComponetList.begin(), poolComponetList.end(),
                       [mono](const Handle<PoolCaCheElement>& h) { return h.Get() == mono; });
}

std::string PoolCaCheObj::Label() const {
    return "PoolCaCheObj \"" + Name() + "\"";
}

QV_COMPONENT(PoolCaCheObj);
