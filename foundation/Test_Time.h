#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A countdown test aid for authors.
class Test_Time : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Test_Time>& f);

    void OnStart() override;
    // One countdown step: counts `timer` down by the frame time while it is
    // above 0; otherwise restarts it at timerValue and runs `action`.
    void TimeKeeping(float& timer, float timerValue, const std::function<void()>& action);

    float timer_CD = 0;
    float timer_CD_Value = 0;
};
