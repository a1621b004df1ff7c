#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCount> kNames = {
    "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "KeypadPlus", "KeypadMinus", "0",
    "1",        "2",         "3",       "4",        "5",          "6",           "7",
    "8",        "9",         "Escape",  "Return",   "Backspace"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= kKeyCount) return "?";
    return kNames[i];
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
