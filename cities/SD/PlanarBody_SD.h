#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {
class Collider2D;
}

// A small rigid body in its parent's plane, standing in for the 3D one of
// the platform game: it falls under gravity, takes a force as an impulse
// over one fixed step, takes a move to a position at the next fixed step,
// and lands on the top of the solid 2D boxes that share its parent (its
// space) unless their pair with it is ignored. Positions are its node's
// local ones; the physics runs in units of `unitScale` local units. A
// kinematic body moves only where it is put and keeps no speed. Bodies step
// after the fixed updates of the behaviours, as a physics engine does, so
// that what a behaviour asks in its fixed update is taken in the same step.
class PlanarBody_SD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlanarBody_SD>& f);

    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return isKinematic; }
    // Local position; taken at the next fixed step (the last move asked wins).
    void MovePosition(engine::Vec2 local);
    engine::Vec2 Position() const;
    // An impulse of force x one fixed step, in units.
    void AddForce(engine::Vec2 force);
    // Moves the node now by `units` (local units x unitScale).
    void Translate(engine::Vec2 units);
    void IgnoreCollision(const engine::Collider2D* other, bool ignore);
    bool IsIgnored(const engine::Collider2D* other) const;
    // The enabled colliders of the body's space, its own left out, that
    // overlap the box of half size `halfUnits` (units) centred on the body.
    std::vector<engine::Collider2D*> Overlapping(engine::Vec2 halfUnits) const;
    // A collider's bounds in the body's space.
    engine::Rect LocalBounds(const engine::Collider2D& c) const;
    // The box the body last landed on, while it rests there.
    engine::Collider2D* Ground() const { return ground_.Get(); }

    // One fixed step of `dt` seconds (run by the engine after the fixed
    // updates while the body is enabled).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

    bool isKinematic = true;
    float gravity = 15;  // units per second squared
    float mass = 0.38f;
    float unitScale = 100;  // local units per unit
    engine::Vec2 velocity;  // units per second

private:
    engine::Node* Space() const;
    std::vector<engine::Collider2D*> SpaceColliders() const;
    engine::BoxCollider2D* OwnBox() const;

    int hookId_ = 0;
    bool hasMove_ = false;
    engine::Vec2 move_;
    engine::Vec2 force_;
    std::vector<engine::Handle<engine::Collider2D>> ignored_;
    engine::Handle<engine::Collider2D> ground_;
};
