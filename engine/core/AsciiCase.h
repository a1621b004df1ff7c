#pragma once

#include <cctype>
#include <string_view>

namespace engine {

// Equal when compared with ASCII letters folded to one case (names typed in
// scripts and tags, where "Color" and "color" mean the same).
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace engine
