/*
 * Keeps two static tables of ready-made number texts, one for each sign, and finds a text by
 * turning a value into a table index. Init sets the step and fills the tables, ToStringNonAlloc
 * reads them, and Format writes whatever lies outside them. ToIndex and FromIndex both depend on
 * decimalMultiplier, so the step and the tables have to change together.
 */
#include "foundation/RamFloatString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kMinDecimals = 1;
constexpr int kMaxDecimals = 5;

// Decimals a format asks for ("0", "0.00", "F2"), or -1 for any other.
int DecimalsOf(std::string_view format) {
    // "F" alone means 2 decimals and "F3" means 3; "F3x" gives -1, because the parse has to end
    // exactly at the end of the text.
    if (!format.empty() && (format[0] == 'F' || format[0] == 'f')) {
        if (format.size() == 1) return 2;
        int d = 0;
        auto r = std::from_chars(format.data() + 1, format.data() + format.size(), d);
        if (r.ec != std::errc() || r.ptr != format.data() + format.size() || d < 0 || d > 15)
            return -1;
        return d;
    }
    size_t dot = format.find('.');
    // "0.00" splits into "0" and "00", which gives 2. Without a dot, substr takes the whole text,
    // so "0" gives 0.
    std::string_view whole = format.substr(0, dot);
    if (whole.empty() || whole.find_first_not_of('0') != std::string_view::npos) return -1;
    if (dot == std::string_view::npos) return 0;
    std::string_view frac = format.substr(dot + 1);
    if (frac.empty() || frac.find_first_not_of('0') != std::string_view::npos || frac.size() > 15)
        return -1;
    return static_cast<int>(frac.size());
}

std::string FixedUnsignedZero(double v, int decimals) {
    // 64 characters hold the largest float at 15 decimals: sign, 39 digits, point, 15 decimals and
    // the terminator make 57.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // A value that rounds to zero shows no sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

float RamFloatString::MinValue() {
    if (negativeBuffer.empty()) return 0;
    return -FromIndex(static_cast<int>(negativeBuffer.size()) - 1);
}

float RamFloatString::MaxValue() {
    if (positiveBuffer.empty()) return 0;
    return FromIndex(static_cast<int>(positiveBuffer.size()) - 1);
}

void RamFloatString::Init(float minNegativeValue, float maxPositiveValue, int decimals) {
    decimals = std::clamp(decimals, kMinDecimals, kMaxDecimals);
    // Set before the tables are sized and filled, since both index conversions use it.
    decimalMultiplier = static_cast<float>(std::pow(10.0, decimals));
    const int fmtDecimals = DecimalsOf(floatFormat);

    // Cleared before the range check, so a range that is too large leaves both tables empty and
    // Inited() false.
    negativeBuffer.clear();
    positiveBuffer.clear();
    // ToIndex drops the sign, so this is an entry count, with the end itself left out: -1001 at
    // one decimal gives 10010 entries, the last of them -1000.9.
    const int negative = ToIndex(minNegativeValue);
    const int positive = ToIndex(maxPositiveValue);
    // A range beyond the int limits would not fit in memory anyway.
    if (negative == std::numeric_limits<int>::max() || positive == std::numeric_limits<int>::max())
        return;
    negativeBuffer.reserve(static_cast<size_t>(negative));
    for (int i = 0; i < negative; ++i)
        negativeBuffer.push_back(
            FixedUnsignedZero(-static_cast<double>(FromIndex(i)), fmtDecimals));
    positiveBuffer.reserve(static_cast<size_t>(positive));
    for (int i = 0; i < positive; ++i)
        positiveBuffer.push_back(FixedUnsignedZero(static_cast<double>(FromIndex(i)), fmtDecimals));
    negativeBuffer.shrink_to_fit();
    positiveBuffer.shrink_to_fit();
}

int RamFloatString::ToIndex(float f) {
    const double scaled = std::fabs(static_cast<double>(decimalMultiplier) * f);
    // Written as a negated "less than" so that NaN, which fails every comparison, also takes this
    // branch; casting NaN or an oversized value to int would be undefined.
    if (!(scaled < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    // Truncation picks the step nearer zero: 12.37 at one decimal scales to 123.7, gives index 123
    // and shows "12.3".
    return static_cast<int>(scaled);
}

float RamFloatString::FromIndex(int i) {
    return static_cast<float>(i) / decimalMultiplier;
}

const std::string& RamFloatString::ToStringNonAlloc(float value, std::string_view format) {
    const int i = ToIndex(value);
    // NaN matches neither sign and falls through to the formatted text. A small negative such as
    // -0.05 lands on negative entry 0, which shows no sign.
    if (value < 0) {
        if (i < static_cast<int>(negativeBuffer.size()))
            return negativeBuffer[static_cast<size_t>(i)];
    } else if (value >= 0) {
        if (i < static_cast<int>(positiveBuffer.size()))
            return positiveBuffer[static_cast<size_t>(i)];
    }
    // One string serves all values outside the tables, so each such call overwrites the text that
    // an earlier one returned.
    static std::string fallback;
    fallback = Format(value, format);
    return fallback;
}

std::string RamFloatString::Format(float value, std::string_view format) {
    const int d = DecimalsOf(format);
    if (d >= 0 && std::isfinite(value)) return FixedUnsignedZero(value, d);
    char buf[32];
    // to_chars writes no terminator, so r.ptr marks the end of the text. Infinities and NaN also
    // come this way and yield words such as "inf".
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}
