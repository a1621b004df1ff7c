#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/Singleton.h"

// The game clock: Unix seconds anchored once (to the server's time at
// start-up, else to the device's UTC clock) and advanced by the engine's
// unscaled time since the anchor was set. Calendar days are those of the
// China wall clock, UTC+8 without daylight saving.
class HallTimeService : public Singleton<HallTimeService> {
public:
    // A date-time of the China wall clock, without zone.
    using DateTime = std::chrono::local_seconds;

    static constexpr int64_t kDaySeconds = 86400;
    static constexpr int64_t kChinaOffsetSeconds = 28800;
    static constexpr int64_t kTwoDaysSeconds = 172800;

    HallTimeService() = default;

    // Anchors the clock at `time` (Unix seconds, 0 to 4,294,967,295); a value
    // outside that range is logged and the device's clock is used instead.
    void SetStartTime(int64_t time);
    // The anchor, anchoring to the device's UTC clock first if unset.
    int64_t GetStartTime();
    int64_t GetNowTimeLong();
    // Moves the clock `seconds` ahead at once, as time spent outside the
    // game would (scripts and the desktop stand in for it).
    void Advance(int64_t seconds);
    int64_t GetCurTimeStamp() { return GetNowTimeLong(); }
    DateTime GetCurDataTime() { return ConvertLong2Datetime(GetNowTimeLong()); }

    static DateTime ConvertLong2Datetime(int64_t _timestamp);
    // Reads dt as UTC: ConvertDateTime2Long(ConvertLong2Datetime(t)) is
    // t + 28,800.
    static int64_t ConvertDateTime2Long(DateTime dt);
    static std::chrono::seconds GetTwoTimestampTime(int64_t _curtimestamp, int64_t _pointtimestamp);
    static bool Comparetimestamp(int64_t _curtimestamp, int64_t _pointtimestamp) {
        return _curtimestamp >= _pointtimestamp;
    }
    // True when at least one whole China calendar day lies between the two.
    static bool JudgeIsIntervalOneDay(int64_t lastDay, int64_t toDay);
    // "HH:MM:SS" (hours not limited to 24), "MM:SS" (minutes not limited to
    // 60), and seconds followed by 秒.
    static std::string GetTimeForSencend_H(int64_t _sen);
    static std::string GetTimeForSencend_M(int64_t _sen);
    static std::string GetTimeForSencend_S(int64_t _sen);

    // The day key of a date-time: "yyyyMMdd" read as an integer.
    static int DayKey(DateTime dt);

private:
    static double AppTime();
    static int64_t DeviceUtcSeconds();

    int64_t startTime = 0;  // Unix seconds; 0: not set
    // Whole seconds of application time at the anchor, so the clock counts
    // from the anchor rather than from launch.
    double anchorAppTime_ = 0;
};
