/*
 * Turns a key into its name and a name into its key through one table indexed by enum value, so
 * the two directions agree.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

#include "engine/core/AsciiCase.h"

namespace engine {
namespace {

// Same order as the enumerators of Key: index 6 is "0", for Digit0. A key inserted in the enum but
// not here shifts the names after it.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "KeypadPlus", "KeypadMinus", "0",
    "1",        "2",         "3",       "4",        "5",          "6",           "7",
    "8",        "9",         "Escape",  "Return",   "Backspace"};

}  // namespace

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= kKeyCount) return "?";
    return kNames[i];
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (EqualsIgnoringAsciiCase(kNames[i], name)) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
