/*
 * Writes log lines to standard error and passes each one to the registered listeners; the switch,
 * the listener list and the id counter live in one shared state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Lines may come from worker threads; one lock keeps lines and listeners whole.
struct LogState {
    // Recursive, so a listener may log, or add and remove listeners, from inside Write on the same
    // thread.
    std::recursive_mutex mutex;
    bool enabled = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.enabled) {
        const char* tag = level == LogLevel::Info ? "I" : level == LogLevel::Warning ? "W" : "E";
        // A string_view need not end in a zero byte, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    // Copy so a listener may remove itself.
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners) fn(level, text);
}

std::string Log::MaskId(std::string_view id) {
    if (id.empty()) return {};
    // substr clamps to the text, so a one-character "a" gives "a*(1)".
    return std::string(id.substr(0, 2)) + "*(" + std::to_string(id.size()) + ")";
}

void Log::SetEnabled(bool on) {
    State().enabled = on;
}
bool Log::Enabled() {
    return State().enabled;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not handed out again, so removing one twice does nothing.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
