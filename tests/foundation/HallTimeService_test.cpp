/*
 * These tests drive the game clock from two controllable sources: a device clock in milliseconds
 * held by the fixture, and the engine's app time moved by StepSeconds. The service fixes an
 * anchor, either from the server or once from the device, and adds the app time that has passed
 * since then, cut to whole seconds. Its static helpers turn timestamps into China wall clock
 * dates, day keys and countdown texts. The service is a singleton, so each test starts and ends by
 * releasing it.
 */
#include "foundation/HallTimeService.h"

#include <gtest/gtest.h>

#include "foundation/DateText.h"
#include "foundation/DeviceClock.h"
#include "tests/support/TestEngine.h"

namespace {

class HallTimeServiceTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        HallTimeService::ReleaseInstance();
        // The lambda reads a member of this fixture, so the source has to be reset in TearDown
        // before the fixture is destroyed.
        DeviceClock::SetSource([this] { return deviceMs_; });
    }
    void TearDown() override {
        DeviceClock::SetSource({});
        HallTimeService::ReleaseInstance();
    }
    static std::string Text(HallTimeService::DateTime dt) {
        return DateText::Format(dt, "yyyy-MM-dd HH:mm:ss");
    }

    int64_t deviceMs_ = 1700000000500;  // a half second: rounds to the even 1700000000
};

// The first read takes the device time as the anchor, and later device changes no longer matter.
// After 2.5 s of app time the result is 1700000000 + 2, not the 3600 s jump of the device.
TEST_F(HallTimeServiceTest, WithoutAnAnchorTheDeviceClockIsUsedOnce) {
    HallTimeService* clock = HallTimeService::Instance();
    EXPECT_EQ(clock->GetNowTimeLong(), 1700000000);
    EXPECT_TRUE(log_.Contains("设置游戏时间 时间戳:1700000000,实际时间:2023/11/15 6:13:20 "));
    deviceMs_ += 3600 * 1000;  // the device clock moves on its own
    StepSeconds(2.5);
    EXPECT_EQ(clock->GetNowTimeLong(), 1700000002) << "the anchor stays; app time adds";
    EXPECT_EQ(clock->GetCurTimeStamp(), 1700000002);
    EXPECT_EQ(log_.Count("设置游戏时间"), 1u);
}

TEST_F(HallTimeServiceTest, AServerAnchorCountsFromWhenItWasSet) {
    // App time that ran before the anchor was set must not be added, or the clock would start at
    // 1800000006.
    StepSeconds(6);  // start-up delay before the version check answers
    HallTimeService* clock = HallTimeService::Instance();
    clock->SetStartTime(1800000000);
    EXPECT_EQ(clock->GetStartTime(), 1800000000);
    EXPECT_EQ(clock->GetNowTimeLong(), 1800000000) << "does not run ahead by the delay";
    StepSeconds(2.5);
    EXPECT_EQ(clock->GetNowTimeLong(), 1800000002);
}

TEST_F(HallTimeServiceTest, AdvancingMovesTheClockAheadAndKeepsItCounting) {
    HallTimeService* clock = HallTimeService::Instance();
    clock->SetStartTime(1800000000);
    StepSeconds(1.5);
    // Advance shifts the clock without resetting its count: 1.5 s reads as 1, giving 1800000000 +
    // 86400 + 1. One more second makes 2.5 s, which reads as 2.
    clock->Advance(86400);
    EXPECT_EQ(clock->GetNowTimeLong(), 1800086401);
    StepSeconds(1);
    EXPECT_EQ(clock->GetNowTimeLong(), 1800086402) << "the part second already run counts";
}

TEST_F(HallTimeServiceTest, AnAnchorOutsideTheRangeFallsBackToTheDevice) {
    for (int64_t bad : {int64_t{-5}, int64_t{5000000000}}) {
        // A new local object per value keeps the anchor of one case from reaching the next.
        HallTimeService clock;
        log_.Clear();
        clock.SetStartTime(bad);
        EXPECT_EQ(clock.GetNowTimeLong(), 1700000000) << bad;
        EXPECT_TRUE(log_.Contains("服务器时间无效")) << bad;
    }
}

TEST_F(HallTimeServiceTest, DatesAreOnTheChinaWallClock) {
    // Timestamp 0 is midnight UTC, which is 08:00 in China.
    EXPECT_EQ(Text(HallTimeService::ConvertLong2Datetime(0)), "1970-01-01 08:00:00");
    // The China day of 2023-11-15 starts at 16:00 UTC on the 14th.
    EXPECT_EQ(HallTimeService::DayKey(HallTimeService::ConvertLong2Datetime(1699977599)), 20231114);
    EXPECT_EQ(HallTimeService::DayKey(HallTimeService::ConvertLong2Datetime(1699977600)), 20231115);
    EXPECT_EQ(DateText::Format(HallTimeService::ConvertLong2Datetime(1699977600), "yyyyMMdd"),
              "20231115");
    // The way back does not undo the first conversion. The date holds China wall clock time and is
    // read back as if it were UTC, so the result is 8 × 3600 = 28800 s larger.
    EXPECT_EQ(HallTimeService::ConvertDateTime2Long(HallTimeService::ConvertLong2Datetime(1234)),
              1234 + 28800);
    // The difference is second minus first and keeps its sign: 40 - 100 = -60.
    EXPECT_EQ(HallTimeService::GetTwoTimestampTime(100, 40), std::chrono::seconds(-60));
    EXPECT_TRUE(HallTimeService::Comparetimestamp(5, 5));
    EXPECT_FALSE(HallTimeService::Comparetimestamp(4, 5));

    HallTimeService* clock = HallTimeService::Instance();
    clock->SetStartTime(1699977599);
    EXPECT_EQ(HallTimeService::DayKey(clock->GetCurDataTime()), 20231114);
    // One second past 1699977599 is China midnight. The extra 0.05 s makes sure that a fixed step
    // at or after the full second has run.
    StepSeconds(1.05);  // the clock reads the last fixed step
    EXPECT_EQ(HallTimeService::DayKey(clock->GetCurDataTime()), 20231115);
}

// The limit is the China midnight of the last day plus 172800 s, not 48 hours after the last
// timestamp. For lastDay that is 1699977600 + 172800 = 1700150400: one second less is not skipped,
// the limit itself is. A target before the last day is never skipped.
TEST_F(HallTimeServiceTest, IntervalOfOneWholeDay) {
    const int64_t lastDay = 1700000000;   // 2023-11-15 06:13:20 in China
    const int64_t midnight = 1699977600;  // 2023-11-15 00:00 in China
    struct Case {
        int64_t last, to;
        bool skipped;
    };
    for (const Case& c : std::vector<Case>{{lastDay, lastDay, false},
                                           {lastDay, 1700063999, false},  // 11-15 23:59:59
                                           {lastDay, 1700150399, false},  // 11-16 23:59:59
                                           {lastDay, 1700150400, true},   // 11-17 00:00
                                           {lastDay, 1800000000, true},
                                           {lastDay, 1600000000, false},
                                           {midnight, midnight + 172799, false},
                                           {midnight, midnight + 172800, true},
                                           {midnight - 1, midnight + 86400, true}}) {
        log_.Clear();
        EXPECT_EQ(HallTimeService::JudgeIsIntervalOneDay(c.last, c.to), c.skipped)
            << c.last << " → " << c.to;
        EXPECT_TRUE(log_.Contains(c.skipped ? "间隔超过两天！" : "间隔两天以内！"));
    }
    // The two checks below go by position, so the messages of the cases above must be gone.
    log_.Clear();
    HallTimeService::JudgeIsIntervalOneDay(lastDay, lastDay);
    ASSERT_GE(log_.Lines().size(), 2u);
    EXPECT_EQ(log_.Lines()[0].text, "lastDay的零点是 2023/11/15 0:00:00");
    EXPECT_EQ(log_.Lines()[1].text, "toDay是 2023/11/15 6:13:20");
}

// The largest unit is not wrapped. 90061 s is 25 h 1 min 1 s and shows 25 hours, not a day and one
// hour; in the minute form it is 1501 min 1 s. Both forms pad to at least two digits, the seconds
// form does not.
TEST_F(HallTimeServiceTest, CountdownTexts) {
    struct Case {
        int64_t sen;
        const char *h, *m;
    };
    for (const Case& c : std::vector<Case>{{90061, "25:01:01", "1501:01"},
                                           {5, "00:00:05", "00:05"},
                                           {3600, "01:00:00", "60:00"},
                                           {0, "00:00:00", "00:00"}}) {
        EXPECT_EQ(HallTimeService::GetTimeForSencend_H(c.sen), c.h) << c.sen;
        EXPECT_EQ(HallTimeService::GetTimeForSencend_M(c.sen), c.m) << c.sen;
    }
    EXPECT_EQ(HallTimeService::GetTimeForSencend_S(7), "7秒");
}

}  // namespace
