#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// One warning light of the theater clock: blinks red and grey, one period
// each.
class TheaterTimerClockHeadLight : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterTimerClockHeadLight>& f);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    engine::Handle<engine::Node> red;
    engine::Handle<engine::Node> gray;
    float bulingbulingTimer = 1;
    float timerValue = 1;
};
