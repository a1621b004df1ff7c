/*
 * Reads UTC time and the zone offset from the system unless SetSource or SetLocalOffset has put a
 * replacement in the function-local statics.
 */
#include "foundation/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace {

DeviceClock::Source& CurrentSource() {
    static DeviceClock::Source source;
    return source;
}

std::optional<int64_t>& FixedOffset() {
    static std::optional<int64_t> offset;
    return offset;
}

}  // namespace

int64_t DeviceClock::UtcMilliseconds() {
    if (const Source& s = CurrentSource()) return s();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t DeviceClock::LocalOffsetSeconds(int64_t utcSeconds) {
    // A fixed offset applies to every instant, while the system's can change with daylight saving,
    // hence the utcSeconds parameter.
    if (FixedOffset()) return *FixedOffset();
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // An instant the system cannot convert is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

void DeviceClock::SetSource(Source utcMilliseconds) {
    CurrentSource() = std::move(utcMilliseconds);
}

void DeviceClock::SetLocalOffset(std::optional<int64_t> seconds) {
    FixedOffset() = seconds;
}
