/*
 * Keeps a clock as an anchor in Unix seconds plus the application time elapsed since, so the
 * device clock is read only when anchoring. SetStartTime stores both halves of the anchor, and
 * GetNowTimeLong adds them up, anchoring first if needed. The static helpers turn seconds into
 * China wall-clock dates, day comparisons and display text.
 */
#include "foundation/HallTimeService.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/DateText.h"
#include "foundation/DeviceClock.h"

namespace {

constexpr int64_t kMaxAnchor = 4294967295LL;

std::string DateTimeText(HallTimeService::DateTime dt) {
    return DateText::Default(dt);
}

std::string Pad2(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

}  // namespace

// Without a running engine this is 0, which leaves the clock standing at its anchor.
double HallTimeService::AppTime() {
    return engine::Engine::Current() ? engine::Time::FixedUnscaledTime() : 0.0;
}

int64_t HallTimeService::DeviceUtcSeconds() {
    const int64_t ms = DeviceClock::UtcMilliseconds();
    int64_t s = ms / 1000;
    int64_t rest = ms % 1000;
    // Division truncates toward zero, so a negative remainder borrows a second: -1500 ms becomes
    // -2 s and 500 ms. With the tie rule below, 2500 ms gives 2 and 3500 ms gives 4.
    if (rest < 0) {
        rest += 1000;
        --s;
    }
    // To the nearest second, halves to the even one.
    if (rest > 500 || (rest == 500 && (s & 1))) ++s;
    return s;
}

void HallTimeService::SetStartTime(int64_t time) {
    if (time < 0 || time > kMaxAnchor) {
        engine::Log::Warning("服务器时间无效:" + std::to_string(time) + "，改用设备时间");
        time = DeviceUtcSeconds();
    }
    startTime = time;
    anchorAppTime_ = AppTime();
    engine::Log::Info("设置游戏时间 时间戳:" + std::to_string(time) +
                      ",实际时间:" + DateTimeText(ConvertLong2Datetime(time)) + " ");
}

int64_t HallTimeService::GetStartTime() {
    if (startTime == 0) SetStartTime(DeviceUtcSeconds());
    return startTime;
}

int64_t HallTimeService::GetNowTimeLong() {
    // Must come before the subtraction, because it may set anchorAppTime_.
    const int64_t s = GetStartTime();
    const double since = AppTime() - anchorAppTime_;
    return s + (since > 0 ? static_cast<int64_t>(since) : 0);
}

void HallTimeService::Advance(int64_t seconds) {
    // Only the seconds move; anchorAppTime_ stays, so time already elapsed still counts.
    startTime = GetStartTime() + seconds;
}

HallTimeService::DateTime HallTimeService::ConvertLong2Datetime(int64_t _timestamp) {
    return DateTime(std::chrono::seconds(_timestamp + kChinaOffsetSeconds));
}

int64_t HallTimeService::ConvertDateTime2Long(DateTime dt) {
    return dt.time_since_epoch().count();
}

std::chrono::seconds HallTimeService::GetTwoTimestampTime(int64_t _curtimestamp,
                                                          int64_t _pointtimestamp) {
    // The offset cancels out: 100 and 160 give 60 s.
    return ConvertLong2Datetime(_pointtimestamp) - ConvertLong2Datetime(_curtimestamp);
}

bool HallTimeService::JudgeIsIntervalOneDay(int64_t lastDay, int64_t toDay) {
    int64_t intoDay = (lastDay + kChinaOffsetSeconds) % kDaySeconds;
    if (intoDay < 0) intoDay += kDaySeconds;
    // China midnight in Unix seconds. For lastDay 0 (08:00 there) this is -28800, so the answer
    // turns true from toDay 144000.
    const int64_t dayStart = lastDay - intoDay;
    engine::Log::Info("lastDay的零点是 " + DateTimeText(ConvertLong2Datetime(dayStart)));
    engine::Log::Info("toDay是 " + DateTimeText(ConvertLong2Datetime(toDay)));
    if (toDay < dayStart + kTwoDaysSeconds) {
        engine::Log::Info("间隔两天以内！");
        return false;
    }
    engine::Log::Info("间隔超过两天！");
    return true;
}

std::string HallTimeService::GetTimeForSencend_H(int64_t _sen) {
    // 90061 gives "25:01:01".
    return Pad2(_sen / 3600) + ":" + Pad2(_sen % 3600 / 60) + ":" + Pad2(_sen % 60);
}

std::string HallTimeService::GetTimeForSencend_M(int64_t _sen) {
    return Pad2(_sen / 60) + ":" + Pad2(_sen % 60);
}

std::string HallTimeService::GetTimeForSencend_S(int64_t _sen) {
    return std::to_string(_sen) + "秒";
}

int HallTimeService::DayKey(DateTime dt) {
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(dt)};
    // 5 March 2024 gives 20240305.
    return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(unsigned(ymd.month())) * 100 +
           static_cast<int>(unsigned(ymd.day()));
}
