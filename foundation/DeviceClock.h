#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The device's wall clock: UTC and the device's own zone. The frame clock
// only measures time since launch, so the game clock and date texts read
// this one. Tests replace the source so dates are exact.
class DeviceClock {
public:
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    static int64_t UtcMilliseconds();
    // Offset of the device's zone from UTC at that instant, in seconds.
    static int64_t LocalOffsetSeconds(int64_t utcSeconds);

    using Source = std::function<int64_t()>;
    // An empty source puts the system clock back; an empty offset the
    // system's zone.
    static void SetSource(Source utcMilliseconds);
    static void SetLocalOffset(std::optional<int64_t> seconds);
};
