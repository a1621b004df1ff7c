#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// A platform of the platform game: while enabled it sinks half a unit a
// second; below -390 it wraps up by 800, and at its targetCount-th wrap its
// trap (if it has one) shows.
class TC_WQGJ_di_SD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_WQGJ_di_SD>& f);

    static constexpr float kSinkUnits = 0.5f;  // units a second
    static constexpr float kUnit = 100;        // local units a unit
    static constexpr float kBottom = -390;
    static constexpr float kWrap = 800;

    void OnUpdate() override;
    // One frame of `dt` seconds.
    void Sink(float dt);

    engine::Handle<engine::Node> trap;
    int count = 0;
    int targetCount = 2;
};
