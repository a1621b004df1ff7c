/*
 * Keeps one process-wide pair of owner and setter, through which a time of day reaches the clock
 * that registered last. ParseTimeOfDay stands apart from that state and yields the seconds that
 * SetTimeOfDay takes.
 */
#include "level/SceneClock.h"

#include <utility>

#include "engine/core/Object.h"

namespace sceneclock {

namespace {

struct Registration {
    engine::Handle<engine::Object> owner;
    Setter setter;
};

Registration& Current() {
    static Registration r;
    return r;
}

}  // namespace

void Register(const engine::Object& owner, Setter setter) {
    Current() = {engine::Handle<engine::Object>(&owner), std::move(setter)};
}

void Unregister(const engine::Object& owner) {
    Registration& r = Current();
    // A clock that goes away after its successor registered must not remove the successor's
    // setter, so only the current owner clears the slot.
    if (r.owner == engine::Handle<engine::Object>(&owner)) r = {};
}

bool SetTimeOfDay(int secondsOfDay) {
    Registration& r = Current();
    if (secondsOfDay < 0 || secondsOfDay >= kSecondsPerDay) return false;
    // A setter whose owner has died without calling Unregister is not run.
    if (!r.owner || !r.setter) return false;
    r.setter(secondsOfDay);
    return true;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
    // Exactly "HH:MM:SS".
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    int parts[3] = {};
    for (int p = 0; p < 3; ++p) {
        const char a = text[p * 3], b = text[p * 3 + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
        parts[p] = (a - '0') * 10 + (b - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    // "01:02:03" gives 3600 + 120 + 3 = 3723; the largest, "23:59:59", gives 86399, still inside
    // the day.
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

}  // namespace sceneclock
