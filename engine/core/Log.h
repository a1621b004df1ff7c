#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Engine log, safe from any thread: lines go to standard error. One global switch silences every
// level (the game root's logging setting); listeners see lines even so, so
// tests can check what would have been written.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // An id as logs and records that must not hold it show it: its first two
    // characters and its length ("ab*(32)"); empty stays empty.
    static std::string MaskId(std::string_view id);

    static void SetEnabled(bool on);
    static bool Enabled();

    using Listener = std::function<void(LogLevel, std::string_view)>;
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
