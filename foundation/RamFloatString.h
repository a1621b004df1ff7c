#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts of the values min..max in steps of 1/decimalMultiplier, made once so
// that figures shown every frame (the memory meter) need no new strings.
class RamFloatString {
public:
    static inline const std::string floatFormat = "0.0";
    static inline float decimalMultiplier = 1;
    static inline std::vector<std::string> negativeBuffer;  // 0, -1/m, -2/m, ...
    static inline std::vector<std::string> positiveBuffer;  // 0, 1/m, 2/m, ...

    static bool Inited() { return !negativeBuffer.empty() || !positiveBuffer.empty(); }
    // The ends of the cached range; 0 for an empty side.
    static float MinValue();
    static float MaxValue();

    // Replaces the cache. decimals is clamped to 1..5.
    static void Init(float minNegativeValue, float maxPositiveValue, int decimals);
    // The cached text of value's step inside the range; outside it, value
    // written with `format` ("0.00", "F2", ...). The reference stays valid
    // until the next call or Init.
    static const std::string& ToStringNonAlloc(float value, std::string_view format);
    // |m × f| truncated; values beyond the int range give the int maximum.
    static int ToIndex(float f);
    static float FromIndex(int i);

    // `value` in a number format of zeros ("0", "0.0", "0.00") or "F<n>";
    // any other format gets the shortest text.
    static std::string Format(float value, std::string_view format);
};
