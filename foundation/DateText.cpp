/*
 * Formats a wall-clock time by scanning a pattern from left to right. Quoted and escaped text is
 * copied first; otherwise a run of one repeated character forms a token whose length sets the
 * number of digits.
 */
#include "foundation/DateText.h"

#include <cstdint>
#include <cstdio>

namespace {

// The width is a minimum: 5 at width 2 gives "05", but 2024 at width 3 stays "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    out += buf;
}

}  // namespace

std::string DateText::Format(LocalMs t, std::string_view pattern) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day stays non-negative even before 1970.
    const local_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> hms{t - day};
    const int64_t year = static_cast<int>(ymd.year());
    const int64_t month = static_cast<unsigned>(ymd.month());
    const int64_t dayOfMonth = static_cast<unsigned>(ymd.day());
    const int64_t hour = hms.hours().count();
    const int64_t minute = hms.minutes().count();
    const int64_t second = hms.seconds().count();
    const int64_t millis = hms.subseconds().count();

    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            if (end == std::string_view::npos) end = pattern.size();
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A backslash at the very end has nothing to escape and is copied by the default case.
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
                if (n <= 2)
                    AppendPadded(out, year % 100, n);
                else
                    AppendPadded(out, year, n);
                break;
            case 'M':
                AppendPadded(out, month, n > 2 ? 2 : n);
                break;
            case 'd':
                AppendPadded(out, dayOfMonth, n > 2 ? 2 : n);
                break;
            case 'H':
                AppendPadded(out, hour, n > 2 ? 2 : n);
                break;
            case 'h':
                // Hours 0 and 12 both read 12, and 13 reads 1.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n > 2 ? 2 : n);
                break;
            case 'm':
                AppendPadded(out, minute, n > 2 ? 2 : n);
                break;
            case 's':
                AppendPadded(out, second, n > 2 ? 2 : n);
                break;
            case 'f': {
                // Fractions of a second, truncated to the digits asked for.
                std::string digits;
                // Padding to three digits first keeps the place value: 45 ms becomes "045", so
                // "ff" gives "04" and "fffff" gives "04500".
                AppendPadded(digits, millis, 3);
                digits.resize(n > 7 ? 7 : n, '0');
                out += digits;
                break;
            }
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::string DateText::Default(LocalMs t) {
    return Format(t, "yyyy/M/d H:mm:ss");
}
