/*
 * Compares the collider pairs that overlap in this fixed step with those of the step before and
 * reports the difference to listeners. The constructor's hook drives StepTriggers, which takes the
 * live colliders from the registered list, tests them pair by pair, stores the new contacts and
 * only then calls out. Handles are kept between steps, so a collider destroyed in the meantime can
 * be noticed and skipped.
 */
#include "engine/physics2d/ColliderWorld2D.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/TriggerListener2D.h"

namespace engine {
namespace {

// Slot index in the high half, generation in the low: slot 3 with generation 2 gives 0x300000002.
uint64_t Id(const Object* o) {
    return (static_cast<uint64_t>(o->SlotIndex()) << 32) | o->SlotGeneration();
}

bool Live(const Collider2D* c) {
    return c && !c->IsDestroying() && c->IsActiveAndEnabled();
}

// Tells the listeners on `self`'s node about `other`. Each call re-checks
// both colliders: a listener may destroy or disable anything.
void Notify(const Handle<Collider2D>& self, const Handle<Collider2D>& other, bool enter) {
    if (!self || !other) return;
    // Collected before any call, because a listener may change the node's component list while it
    // would be walked.
    std::vector<Handle<Behaviour>> targets;
    for (auto& c : self->GetNode()->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<TriggerListener2D*>(b))
            targets.emplace_back(b);
    for (auto& h : targets) {
        Behaviour* b = h.Get();
        if (!b || !b->IsActiveAndEnabled() || !other) continue;
        auto* l = dynamic_cast<TriggerListener2D*>(b);
        // An exception ends only this call; the remaining listeners are still told.
        try {
            if (enter)
                l->OnTriggerEnter2D(*other);
            else
                l->OnTriggerExit2D(*other);
        } catch (...) {
            Log::Error(std::string(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") + " of \"" +
                       b->GetNode()->Name() + "\" failed");
        }
    }
}

}  // namespace

ColliderWorld2D::ColliderWorld2D() {
    hookId_ = Engine::Get().AddPhaseHook(Engine::Phase::Fixed, [this] { StepTriggers(); });
}

ColliderWorld2D::~ColliderWorld2D() {
    if (Engine* e = Engine::Current()) e->RemovePhaseHook(hookId_);
}

void ColliderWorld2D::Add(Collider2D* c) {
    // Keeps a collider from being listed twice; one added again moves to the end of the order.
    Remove(c);
    colliders_.emplace_back(c);
}

void ColliderWorld2D::Remove(Collider2D* c) {
    // Also sweeps out handles whose collider is gone.
    std::erase_if(colliders_, [c](const Handle<Collider2D>& h) { return !h || h.Get() == c; });
}

std::vector<Collider2D*> ColliderWorld2D::Colliders() const {
    std::vector<Collider2D*> out;
    out.reserve(colliders_.size());
    for (auto& h : colliders_)
        if (Collider2D* c = h.Get(); Live(c)) out.push_back(c);
    return out;
}

void ColliderWorld2D::StepTriggers() {
    std::vector<Collider2D*> all = Colliders();
    std::vector<Contact> now;
    // With no trigger left, the shapes are not computed and `now` stays empty, so contacts from
    // the last step still get their exits below.
    if (std::any_of(all.begin(), all.end(), [](Collider2D* c) { return c->isTrigger; })) {
        std::vector<Shape2D> shapes;
        std::vector<Rect> bounds;
        shapes.reserve(all.size());
        for (Collider2D* c : all) {
            shapes.push_back(c->WorldShape());
            bounds.push_back(ShapeBounds(shapes.back()));
        }
        // Strict comparisons keep bounds that merely touch, since ShapesOverlap counts touching as
        // overlap.
        auto apart = [](const Rect& a, const Rect& b) {
            return a.x > b.x + b.width || b.x > a.x + a.width || a.y > b.y + b.height ||
                   b.y > a.y + a.height;
        };
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                Collider2D *a = all[i], *b = all[j];
                if (!a->isTrigger && !b->isTrigger) continue;
                if (a->GetNode() == b->GetNode() || apart(bounds[i], bounds[j])) continue;
                if (!ShapesOverlap(shapes[i], shapes[j])) continue;
                // The smaller id comes first, so a pair has the same key in either list order.
                // minmax returns references to the two temporaries; they must be copied into a Key
                // within this statement.
                Key key = std::minmax(Id(a), Id(b));
                now.push_back({key, a, b});
            }
    }

    std::set<Key> before, after;
    for (auto& c : contacts_) before.insert(c.key);
    for (auto& c : now) after.insert(c.key);
    // The member is replaced before any listener runs, and the loops below walk local lists that a
    // listener cannot reach.
    std::vector<Contact> previous = std::move(contacts_);
    contacts_ = now;

    for (auto& c : previous) {
        if (after.count(c.key)) continue;
        Notify(c.a, c.b, false);
        Notify(c.b, c.a, false);
    }
    for (auto& c : now) {
        if (before.count(c.key)) continue;
        Notify(c.a, c.b, true);
        Notify(c.b, c.a, true);
    }
}

}  // namespace engine
