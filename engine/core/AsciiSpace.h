#pragma once

#include <string_view>

namespace engine {

// ASCII white space as the C locale's isspace sees it; bytes of UTF-8 text
// are never white.
constexpr bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// `s` without its leading and trailing ASCII white space.
constexpr std::string_view TrimAsciiSpace(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace engine
