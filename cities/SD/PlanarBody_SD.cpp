/*
 * Moves a 2D body once per fixed step in its parent's local coordinates. Between steps
 * MovePosition keeps a target and AddForce sums forces; Step uses both up. Step then applies
 * gravity and velocity, looks for a box top to land on and leaves the result in ground_. Velocity
 * and gravity are in units, node positions and bounds in local units, and unitScale converts
 * between them.
 */
#include "cities/SD/PlanarBody_SD.h"

#include <algorithm>
#include <array>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics2d/ColliderWorld2D.h"
#include "engine/physics2d/Geometry2D.h"

void PlanarBody_SD::Describe(engine::Fields<PlanarBody_SD>& f) {
    using T = PlanarBody_SD;
    f.Field("isKinematic", &T::isKinematic);
    f.Field("gravity", &T::gravity);
    f.Field("mass", &T::mass);
    f.Field("unitScale", &T::unitScale);
}

using engine::Collider2D;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// How far below a box's top a falling body's foot may have been one step
// before and still land: the box may have sunk a little meanwhile.
constexpr float kSkin = 2;

}  // namespace

Node* PlanarBody_SD::Space() const {
    Node* p = GetNode()->Parent();
    return p ? p : GetNode();
}

engine::BoxCollider2D* PlanarBody_SD::OwnBox() const {
    return GetNode()->GetComponent<engine::BoxCollider2D>();
}

void PlanarBody_SD::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Going kinematic drops speed, summed force, pending move and ground, so none of them acts
    // when the body is released later.
    if (!kinematic) return;
    velocity = {};
    force_ = {};
    hasMove_ = false;
    ground_ = nullptr;
}

void PlanarBody_SD::MovePosition(Vec2 local) {
    move_ = local;
    hasMove_ = true;
}

Vec2 PlanarBody_SD::Position() const {
    const engine::Vec3 p = GetNode()->LocalPosition();
    return {p.x, p.y};
}

void PlanarBody_SD::AddForce(Vec2 force) {
    force_ = force_ + force;
}

void PlanarBody_SD::Translate(Vec2 units) {
    const engine::Vec3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({p.x + units.x * unitScale, p.y + units.y * unitScale, p.z});
}

void PlanarBody_SD::IgnoreCollision(const Collider2D* other, bool ignore) {
    if (!other) return;
    auto it =
        std::find_if(ignored_.begin(), ignored_.end(),
                     [other](const engine::Handle<Collider2D>& h) { return h.Get() == other; });
    // A collider is listed at most once, so a single call with false undoes repeated calls with
    // true.
    if (ignore && it == ignored_.end()) ignored_.emplace_back(const_cast<Collider2D*>(other));
    if (!ignore && it != ignored_.end()) ignored_.erase(it);
}

bool PlanarBody_SD::IsIgnored(const Collider2D* other) const {
    return std::any_of(ignored_.begin(), ignored_.end(),
                       [other](const engine::Handle<Collider2D>& h) { return h.Get() == other; });
}

Rect PlanarBody_SD::LocalBounds(const Collider2D& c) const {
    const Rect w = c.WorldBounds();
    const engine::Mat4 toLocal = Space()->WorldToLocal();
    // All four corners are converted because the parent may be turned or mirrored. The result is
    // the upright box around them, which can exceed the collider: a 100 x 100 box seen from a
    // parent turned 45 degrees measures about 141 x 141.
    const std::array<Vec2, 4> corners{Vec2{w.x, w.y}, Vec2{w.x + w.width, w.y},
                                      Vec2{w.x, w.y + w.height},
                                      Vec2{w.x + w.width, w.y + w.height}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 p = engine::TransformXY(toLocal, corners[i]);
        if (i == 0 || p.x < x0) x0 = p.x;
        if (i == 0 || p.y < y0) y0 = p.y;
        if (i == 0 || p.x > x1) x1 = p.x;
        if (i == 0 || p.y > y1) y1 = p.y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Collider2D*> PlanarBody_SD::SpaceColliders() const {
    std::vector<Collider2D*> out;
    auto* world = engine::Engine::Get().FindService<engine::ColliderWorld2D>();
    if (!world) return out;
    Node* space = Space();
    for (Collider2D* c : world->Colliders()) {
        Node* n = c->GetNode();
        if (n == GetNode() || n == space || !n->IsChildOf(space)) continue;
        out.push_back(c);
    }
    return out;
}

std::vector<Collider2D*> PlanarBody_SD::Overlapping(Vec2 halfUnits) const {
    const Vec2 c = Position();
    // With unitScale 100, a half size of 0.5 x 0.5 searches 100 x 100 local units. Touching edges
    // count, and triggers and ignored colliders are returned too, unlike in Step's landing test.
    const Vec2 h = halfUnits * unitScale;
    const Rect query{c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
    std::vector<Collider2D*> out;
    for (Collider2D* other : SpaceColliders()) {
        const Rect b = LocalBounds(*other);
        if (b.x <= query.x + query.width && query.x <= b.x + b.width &&
            b.y <= query.y + query.height && query.y <= b.y + b.height)
            out.push_back(other);
    }
    return out;
}

void PlanarBody_SD::OnEnable() {
    // A nonzero id means the hook is in place; a second hook would step the body twice per fixed
    // update.
    if (hookId_) return;
    hookId_ = engine::Engine::Get().AddPhaseHook(engine::Engine::Phase::Fixed,
                                                 [this] { Step(engine::Time::FixedDeltaTime()); });
}

void PlanarBody_SD::OnDisable() {
    if (!hookId_) return;
    // The hook captures a bare `this`, so it must not outlive the body.
    if (engine::Engine* e = engine::Engine::Current()) e->RemovePhaseHook(hookId_);
    hookId_ = 0;
}

void PlanarBody_SD::Step(float dt) {
    const Vec2 from = Position();
    Vec2 to = from;
    // A requested move replaces the starting point; a dynamic body still adds this step's velocity
    // to it.
    if (hasMove_) to = move_;
    hasMove_ = false;
    if (isKinematic) {
        // Discarded, or forces would pile up and strike all at once on release.
        force_ = {};
        if (to.x != from.x || to.y != from.y)
            GetNode()->SetLocalPosition({to.x, to.y, GetNode()->LocalPosition().z});
        return;
    }
    // Speed changes before position. From rest with dt 0.02 and mass 0.38, a force of 38 upward
    // adds 2 units/s, gravity 15 takes 0.3, and the remaining 1.7 moves the body 3.4 local units.
    velocity = velocity + force_ * (dt / mass);
    force_ = {};
    velocity.y -= gravity * dt;
    to = to + velocity * (dt * unitScale);
    ground_ = nullptr;
    engine::BoxCollider2D* own = OwnBox();
    // Landing is tested only on the way down, so a rising body passes through boxes from below.
    if (own && to.y < from.y) {
        const Rect body = LocalBounds(*own);
        const float footOffset = body.y - from.y;
        const float left = body.x - from.x;
        const float right = left + body.width;
        const float footBefore = from.y + footOffset;
        for (Collider2D* c : SpaceColliders()) {
            if (c->isTrigger || IsIgnored(c)) continue;
            const Rect r = LocalBounds(*c);
            const float top = r.y + r.height;
            // Computed anew for each box because a landing raises to.y. A later box then counts
            // only if its top is higher still, so the highest suitable top wins whatever the
            // order.
            const float footAfter = to.y + footOffset;
            if (to.x + right < r.x || to.x + left > r.x + r.width) continue;
            // The foot must cross the top during this step, give or take kSkin. A resting body
            // meets this every step: gravity pulls it under the top, and it is put back with
            // ground_ renewed.
            if (footAfter >= top || footBefore < top - kSkin) continue;
            to.y = top - footOffset;
            velocity.y = std::max(velocity.y, 0.0f);
            ground_ = c;
        }
    }
    GetNode()->SetLocalPosition({to.x, to.y, GetNode()->LocalPosition().z});
}

QV_COMPONENT(PlanarBody_SD);
