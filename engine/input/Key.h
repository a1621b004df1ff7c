#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys the game and its desktop build read. Backends map their own codes
// onto these; anything else is not reported.
enum class Key {
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    KeypadPlus,
    KeypadMinus,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Escape,
    Return,
    Backspace,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// Stable names for scripts and logs ("LeftCtrl", "KeypadPlus", "1", "Escape").
std::string_view KeyName(Key key);
// The key of a name as KeyName gives it; case-insensitive. No value for an
// unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
