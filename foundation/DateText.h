#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Date-time texts from patterns of the kind the game's data uses:
// yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff, text in single or double
// quotes and a backslash escape as literals; every other character is
// copied. Times are wall-clock values without a zone.
class DateText {
public:
    using LocalMs = std::chrono::local_time<std::chrono::milliseconds>;

    static std::string Format(LocalMs t, std::string_view pattern);
    // The default date-time text of the game's locale: "yyyy/M/d H:mm:ss".
    static std::string Default(LocalMs t);
};
