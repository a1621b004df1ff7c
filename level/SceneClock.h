#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Object;
}

// The time of day of a scene that keeps one (a day-and-night clock): the
// clock registers how its time is set while it lives, and a script or a tool
// sets it without knowing the city. One clock at a time; a later one
// replaces it.
namespace sceneclock {

inline constexpr int kSecondsPerDay = 86400;

// Sets the clock to seconds since midnight, 0..86399.
using Setter = std::function<void(int secondsOfDay)>;

// `owner`'s setter serves while `owner` lives.
void Register(const engine::Object& owner, Setter setter);
// Drops the setter if `owner` is the one registered.
void Unregister(const engine::Object& owner);
// False when no clock lives or the time lies outside the day.
bool SetTimeOfDay(int secondsOfDay);
// "HH:MM:SS" (hours 0..23, minutes and seconds 0..59, two digits each) as
// seconds since midnight; nothing for any other text.
std::optional<int> ParseTimeOfDay(std::string_view text);

}  // namespace sceneclock
