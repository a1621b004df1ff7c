#pragma once

#include <string>
#include <variant>

namespace engine {

// One argument of a static Java call after the activity: the game passes
// texts, and now and then an int or a bool.
using JavaArg = std::variant<std::string, int, bool>;

inline std::string JavaArgText(const JavaArg& arg) {
    if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
    if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
    return std::get<bool>(arg) ? "true" : "false";
}

}  // namespace engine
