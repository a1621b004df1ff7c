#pragma once

// Hong Kong's shipped scene (content/scenes/HK.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the scene clock set where a test needs it.

#include <gtest/gtest.h>

#include "cities/HK/DayAndNightControl_HK.h"
#include "level/SceneClock.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hkscene {

constexpr int kCityID = 30;

class HKSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HKSceneTest() : ShippedCitySceneTest("HK", kCityID, "ATBaseMananger") {}

    DayAndNightControl_HK* Clock() { return Get<DayAndNightControl_HK>("DayNightClock"); }
    bool IsNight() { return Clock()->dayInfo == DayAndNightControl_HK::DayNightTime::Night; }
    // The scene clock set to h:m:s, as the script command does; one frame
    // lets it step (one second on) and act on it. A day or night that
    // begins then is left to fade in (1 s, the clock standing still).
    void SetTime(int h, int m, int s = 0) {
        ASSERT_TRUE(sceneclock::SetTimeOfDay(h * 3600 + m * 60 + s));
        StepFrames(1);
        for (int i = 0; i < 120 && Clock()->isChanging; ++i) StepFrames(1);
    }
};

}  // namespace hkscene
