/*
 * Copies an authored countdown length at start and steps a timer owned by the caller.
 */
#include "foundation/Test_Time.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"

void Test_Time::Describe(engine::Fields<Test_Time>& f) {
    f.Field("timer_CD", &Test_Time::timer_CD);
}

void Test_Time::OnStart() {
    timer_CD_Value = timer_CD;
}

void Test_Time::TimeKeeping(float& timer, float timerValue, const std::function<void()>& action) {
    if (timer > 0) {
        timer -= engine::Time::DeltaTime();
        // The action waits for the next call even when this step takes the timer to 0 or below.
        return;
    }
    timer = timerValue;
    if (action) action();
}

QV_COMPONENT(Test_Time);
