#pragma once

namespace engine {

class Collider2D;

// Implemented by a behaviour that wants trigger contacts of the colliders on
// its node: class Car : public Behaviour, public TriggerListener2D {...}.
// Contacts are found once per fixed step between overlapping colliders of
// different nodes of which at least one is a trigger.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    // `other` is the collider on the other node.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    // Also sent when either collider is disabled or its node deactivated;
    // not when either is destroyed.
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
