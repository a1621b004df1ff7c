// Hong Kong's scene clock on its own: a step every 1/60 s of game time, the
// day from 06:00:00 to 20:59:59, the subscribers told before the 1 s fade
// during which the clock stands still, 24:00:00 kept one step before
// midnight's 0, and Init's fixed hours.
#include "cities/HK/DayAndNightControl_HK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "level/SceneClock.h"
#include "tests/support/TestEngine.h"

namespace {

using DayNightTime = DayAndNightControl_HK::DayNightTime;
using Reading = DayAndNightControl_HK::Reading;

// Runs the clock alone on two bare nodes, one for the clock and one for the night shade, with no
// city scene loaded. Start puts the clock in a known state and subscribes a recorder; StepFrames
// then drives it, one clock step a frame, and the tests compare the time, the shade's alpha and
// the words noted in told_. Start may be called repeatedly within a test, since it sets the time,
// the step and the subscribers afresh.
class HKClockTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        clock_ = engine::Node::Create("clock")->AddComponent<DayAndNightControl_HK>();
        shade_ = engine::Node::Create("shade")->AddComponent<engine::SpriteRenderer>();
        clock_->sp_Night = shade_;
        // Keeps the overlay's pass out of the tests, as it changes preFrameAddCount; the one test
        // about it switches it on.
        clock_->isOGUI = false;
    }
    // Started at `time` with `step` seconds a step, told subscribers noted.
    void Start(int time, int step = 1) {
        // The time must be set before Init, which derives day or night and the shade's alpha from
        // it. Subscribers are cleared because an earlier Start on the same clock has left its
        // recorder there, and each change would be noted twice.
        clock_->nowTime = time;
        clock_->preFrameAddCount = step;
        clock_->Init();
        clock_->onDayNightChange.clear();
        told_.clear();
        // Subscribing returns the present state instead of calling back, so told_ holds nothing
        // but later changes.
        const DayNightTime now = clock_->AddOnDayNightChangeEvent([this](DayNightTime t) {
            told_.push_back(t == DayNightTime::Night ? "night" : "day");
        });
        startedNight_ = now == DayNightTime::Night;
        clock_->SetDayNightChangeState(true);
    }

    DayAndNightControl_HK* clock_ = nullptr;
    engine::SpriteRenderer* shade_ = nullptr;
    std::vector<std::string> told_;
    bool startedNight_ = false;
};

TEST_F(HKClockTest, StepsAcrossTheDaysBoundsAndMidnight) {
    struct Case {
        const char* name;
        int start;
        int step;
        int frames;
        int nowTime;
        Reading reading;
        bool night;
        std::vector<std::string> told;
    };
    // Worked through: 86398 + 2 = 86400 stays as 24:00:00 for one step, and the next step gives 0,
    // not 2. From 86399 the sum 86401 passes the limit and also gives 0, the surplus second being
    // dropped. Neither crossing of midnight tells the subscribers, as it is night on both sides.
    const std::vector<Case> cases = {
        {"morning", 5 * 3600 + 59 * 60 + 59, 1, 1, 6 * 3600, {6, 0, 0}, false, {"day"}},
        {"evening", 20 * 3600 + 59 * 60 + 59, 1, 1, 21 * 3600, {21, 0, 0}, true, {"night"}},
        {"24:00:00", 86398, 2, 1, 86400, {24, 0, 0}, true, {}},
        {"then 0", 86398, 2, 2, 0, {0, 0, 0}, true, {}},
        {"no carry", 86399, 2, 1, 0, {0, 0, 0}, true, {}},
        {"a minute a second", 10 * 3600, 1, 60, 10 * 3600 + 60, {10, 1, 0}, false, {}},
        {"step 0 stands still", 10 * 3600, 0, 60, 10 * 3600, {10, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.start, c.step);
        StepFrames(c.frames);
        EXPECT_EQ(clock_->nowTime, c.nowTime);
        EXPECT_EQ(clock_->GetNowTime(), c.reading);
        EXPECT_EQ(clock_->dayInfo == DayNightTime::Night, c.night);
        EXPECT_EQ(told_, c.told);
        StepSeconds(1.1);  // any fade over before the next case
    }
}

TEST_F(HKClockTest, AChangeTellsTheSubscribersThenFadesWhileTheClockStandsStill) {
    Start(5 * 3600 + 59 * 60 + 59);
    EXPECT_TRUE(startedNight_);
    EXPECT_FLOAT_EQ(shade_->color.a, 1) << "Init: opaque at night";
    StepFrames(1);
    EXPECT_EQ(told_, std::vector<std::string>{"day"});
    EXPECT_TRUE(clock_->isChanging);
    StepSeconds(0.9);
    EXPECT_EQ(clock_->GetNowTime(), (Reading{6, 0, 0})) << "still during the fade";
    EXPECT_GT(shade_->color.a, 0);
    // About 54 of the fade's 60 frames are over, so some 6 remain and 7 leaves a frame for
    // rounding. The bound of 20 ends the loop if the fade never does.
    int frames = 0;
    while (clock_->isChanging && frames < 20) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(clock_->isChanging);
    EXPECT_LE(frames, 7) << "the fade lasts 1 s";
    EXPECT_FLOAT_EQ(shade_->color.a, 0);
    EXPECT_EQ(clock_->GetNowTime(), (Reading{6, 0, 0}));
    StepFrames(1);
    EXPECT_EQ(clock_->GetNowTime(), (Reading{6, 0, 1})) << "running again";
}

TEST_F(HKClockTest, InitUsesTheFixedHoursAndTellsNoOne) {
    // With these fields in use, 21:00 would lie between 0 and 23 and count as day, so a night here
    // proves that Init ignores them.
    clock_->dayMorning = 0;
    clock_->dayNight = 23;
    Start(21 * 3600);
    EXPECT_TRUE(startedNight_) << "21:00 is night whatever the fields say";
    EXPECT_FLOAT_EQ(shade_->color.a, 1);
    EXPECT_TRUE(told_.empty());
    Start(20 * 3600 + 59 * 60);
    EXPECT_FALSE(startedNight_);
    EXPECT_FLOAT_EQ(shade_->color.a, 0);
}

TEST_F(HKClockTest, ALateSubscriberGetsTheStateAndWaitsForTheNextChange) {
    Start(22 * 3600);
    std::vector<DayNightTime> late;
    EXPECT_EQ(clock_->AddOnDayNightChangeEvent([&](DayNightTime t) { late.push_back(t); }),
              DayNightTime::Night);
    StepSeconds(1);
    EXPECT_TRUE(late.empty());
    // Writing nowTime tells nobody; the following step reaches 6:00:00 and finds the change.
    clock_->nowTime = 5 * 3600 + 59 * 60 + 59;
    StepFrames(1);
    EXPECT_EQ(late, std::vector<DayNightTime>{DayNightTime::Day});
}

TEST_F(HKClockTest, TheOverlaysButtonsNeverTakeTheStepBelowZero) {
    Start(12 * 3600, 0);
    clock_->Z_SubStep();
    EXPECT_EQ(clock_->preFrameAddCount, 0);
    clock_->Z_AddStep();
    EXPECT_EQ(clock_->preFrameAddCount, 1);
    clock_->preFrameAddCount = -3;
    clock_->isOGUI = true;
    StepFrames(1);
    EXPECT_EQ(clock_->preFrameAddCount, 0) << "the overlay's pass clamps it";
}

TEST_F(HKClockTest, IsTheSceneClockWhileItLives) {
    Start(12 * 3600);
    ASSERT_TRUE(sceneclock::SetTimeOfDay(20 * 3600 + 59 * 60 + 59));
    EXPECT_EQ(clock_->GetNowTime(), (Reading{20, 59, 59}));
    EXPECT_TRUE(told_.empty()) << "the next step acts on it";
    StepFrames(1);
    EXPECT_EQ(told_, std::vector<std::string>{"night"});
    // The clock is destroyed while its night fade is still running. clock_ dangles from here on,
    // so the last check goes through sceneclock alone, which reports false with no clock to set.
    E().DestroyImmediate(clock_->GetNode());
    EXPECT_FALSE(sceneclock::SetTimeOfDay(0));
}

}  // namespace
