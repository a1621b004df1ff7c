#pragma once

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// A figure that climbs one unit when tapped and freezes at the top; the
// element is closed for good.
class Climb : public engine::Behaviour {
public:
    static constexpr const char* kClimbAnimation = "animation";
    static constexpr int kClimbTrack = 1;
    static constexpr float kClimbSpeed = 2;
    static constexpr float kClimbHeight = 1;
    static constexpr float kClimbTime = 5;

    static void Describe(engine::Fields<Climb>& f);

    void Z_Climb();

    engine::Handle<engine::SkeletonPlayerBase> person;
};
