#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The sign-in window's marquee: two light sets that take turns.
class DailyPaoMaDeng : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DailyPaoMaDeng>& f);

    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<engine::Node> obj1;
    engine::Handle<engine::Node> obj2;
    bool isRun = false;
    float time = 0;
    float changeTime = 0.5f;
};
