/*
 * Collects shared helpers for node visibility, value conversion, UI and colour setters, item ids,
 * geometry, text formatting and int lists. Text-to-number work ends in ParseInteger or ParseFloat,
 * which return false with a message; the callers turn that into a warning plus 0, a default or no
 * value, depending on the family. ChineseCapital cuts a number into groups of four digits, spells
 * each with ChineseChange and tidies the zeros with Quling. One GetAlphaColor overload writes the
 * shared alphaFullColor, so its calls affect that value.
 */
#include "foundation/PXUtils.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <regex>

#include "engine/core/AsciiSpace.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Utf8.h"
#include "foundation/DateText.h"
#include "foundation/DeviceClock.h"

using engine::JsonValue;
using engine::Log;

namespace {

constexpr const char* kFormatError = "Input string was not in a correct format.";
constexpr const char* kNotDictionary = "Object reference not set to an instance of an object.";

// The wording follows the target integer type, so one parser can report range errors for each
// width.
template <class I>
std::string OverflowError() {
    const char* name = std::is_same_v<I, int32_t>    ? "an Int32"
                       : std::is_same_v<I, int64_t>  ? "an Int64"
                       : std::is_same_v<I, uint32_t> ? "a UInt32"
                                                     : "the target type";
    return std::string("Value was either too large or too small for ") + name + ".";
}

// A decimal integer with an optional sign and surrounding white space.
template <class I>
bool ParseInteger(std::string_view s, I& out, std::string& error) {
    std::string_view t = engine::TrimAsciiSpace(s);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Blank text and a lone sign both end here as format errors.
    if (t.empty()) {
        error = kFormatError;
        return false;
    }
    uint64_t mag = 0;
    bool overflow = false;
    for (char c : t) {
        if (c < '0' || c > '9') {
            error = kFormatError;
            return false;
        }
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests whether mag * 10 + d still fits before computing it. 18446744073709551615 passes,
        // and the same number ending in 6 does not. After an overflow the loop goes on, so a later
        // bad character is still reported as a format error.
        if (mag > (std::numeric_limits<uint64_t>::max() - d) / 10)
            overflow = true;
        else
            mag = mag * 10 + d;
    }
    using L = std::numeric_limits<I>;
    if (!overflow) {
        if (negative) {
            // The size of the smallest value, worked out without negating it directly: for
            // int32_t, -(-2147483648 + 1) + 1 = 2147483648. Unsigned types get 0, so "-0" is
            // accepted and "-1" is out of range.
            const uint64_t limit =
                L::is_signed ? static_cast<uint64_t>(-(static_cast<int64_t>(L::min()) + 1)) + 1 : 0;
            // The assignment negates mag - 1 and then subtracts 1, which reaches the smallest
            // int64_t without a signed overflow on the way.
            if (mag > limit)
                overflow = true;
            else
                out = mag == 0 ? I{0} : static_cast<I>(-static_cast<int64_t>(mag - 1) - 1);
        } else if (mag > static_cast<uint64_t>(L::max())) {
            overflow = true;
        } else {
            out = static_cast<I>(mag);
        }
    }
    if (overflow) {
        error = OverflowError<I>();
        return false;
    }
    return true;
}

// A decimal number with "." as the point, "," groups in the integer part
// and an optional exponent, independent of the device's language.
template <class F>
bool ParseFloat(std::string_view s, F& out, std::string& error) {
    std::string_view t = engine::TrimAsciiSpace(s);
    // Accepted characters are copied here because std::from_chars takes neither a leading "+" nor
    // group commas.
    std::string clean;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') clean += '-';
        ++i;
    }
    size_t digits = 0;
    // Commas are skipped once a digit has been seen, and group sizes are not checked: "1,234" and
    // "12,34" both read as 1234. A leading comma stops the loop and ends in a format error.
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            clean += t[i];
            ++digits;
        } else if (t[i] == ',' && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    // Digits on both sides of the point go into one count, so "5." and ".5" are both accepted
    // while "." alone is not.
    if (i < t.size() && t[i] == '.') {
        clean += '.';
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            clean += t[i];
            ++digits;
        }
    }
    if (digits == 0) {
        error = kFormatError;
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
        // An exponent mark needs at least one digit after it; "1e" and "1e+" are format errors.
        size_t expDigits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++expDigits) clean += t[i];
        if (expDigits == 0) {
            error = kFormatError;
            return false;
        }
    }
    // Whatever is left unread, such as the unit in "12px", makes the whole text invalid.
    if (i != t.size()) {
        error = kFormatError;
        return false;
    }
    F value{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is an error.
        double wide = 0;
        std::from_chars(clean.data(), clean.data() + clean.size(), wide);
        if (std::fabs(wide) < 1) {
            out = clean.front() == '-' ? -F{0} : F{0};
            return true;
        }
        error = std::is_same_v<F, float> ? "Value was either too large or too small for a Single."
                                         : "Value was either too large or too small for a Double.";
        return false;
    }
    if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        error = kFormatError;
        return false;
    }
    out = value;
    return true;
}

// Empty text gives 0 silently, while blank or malformed text gives 0 with a warning. The result
// alone does not tell a failure from a real zero.
template <class I>
I TextToInteger(std::string_view s) {
    if (s.empty()) return 0;
    I v{};
    std::string error;
    if (!ParseInteger(s, v, error)) {
        Log::Warning("convert error:" + error);
        return 0;
    }
    return v;
}

// The floating-point twin of TextToInteger, with the same silent 0 for empty text and logged 0 for
// bad text.
template <class F>
F TextToFloat(std::string_view s) {
    if (s.empty()) return 0;
    F v{};
    std::string error;
    if (!ParseFloat(s, v, error)) {
        Log::Warning("convert error:" + error);
        return 0;
    }
    return v;
}

// Pieces of str at every sep; one trailing separator is allowed.
std::vector<std::string_view> SplitPieces(std::string_view str, std::optional<char> sep) {
    std::vector<std::string_view> pieces;
    // Without a separator the whole text is a single piece.
    if (!sep) {
        pieces.push_back(str);
    } else {
        size_t start = 0;
        while (true) {
            size_t p = str.find(*sep, start);
            if (p == std::string_view::npos) {
                pieces.push_back(str.substr(start));
                break;
            }
            pieces.push_back(str.substr(start, p - start));
            start = p + 1;
        }
    }
    // Drops one empty piece at the end. "1,2," gives two pieces and empty text gives none, but
    // "1,,2" keeps its empty middle piece, which the number parsers reject.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

// All or nothing: the first piece that fails to parse logs a warning and discards the results
// gathered so far. Empty text succeeds with an empty vector, so callers must tell that apart from
// no value.
template <class V, class Parse>
std::optional<std::vector<V>> SplitConvert(std::string_view str, std::optional<char> sep,
                                           const char* prefix, Parse parse) {
    std::vector<V> out;
    for (std::string_view piece : SplitPieces(str, sep)) {
        V v{};
        std::string error;
        if (!parse(piece, v, error)) {
            Log::Warning(prefix + error);
            return std::nullopt;
        }
        out.push_back(v);
    }
    return out;
}

// Reduces a separator string to its first character. With "||", the text "1||2" is split at each
// "|" and yields an empty piece between the numbers. An empty separator means no splitting.
std::optional<char> FirstChar(std::string_view s) {
    if (s.empty()) return std::nullopt;
    return s.front();
}

// The member under key, or nullptr when it is absent or null.
const JsonValue* Present(const JsonValue& dic, std::string_view key) {
    const JsonValue* v = dic.Find(key);
    return v && !v->IsNull() ? v : nullptr;
}

// Bytes outside A to Z, including those of multi-byte UTF-8 characters, pass through unchanged.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The three ignore-case modes behave alike and fold ASCII letters only; the remaining modes
// compare bytes exactly.
bool NamesEqual(std::string_view a, std::string_view b, StringComparison cmp) {
    const bool ignoreCase = cmp == StringComparison::CurrentCultureIgnoreCase ||
                            cmp == StringComparison::InvariantCultureIgnoreCase ||
                            cmp == StringComparison::OrdinalIgnoreCase;
    if (!ignoreCase) return a == b;
    // ASCII folding keeps the length, so different sizes cannot match, and equal sizes keep b[i]
    // within range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Two is a minimum width: 7 gives "07" and 123 stays "123".
std::string Padded2(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

DateText::LocalMs DeviceLocalNow() {
    const int64_t utcMs = DeviceClock::UtcMilliseconds();
    // The offset is asked for at this very instant, since a zone's offset can change during the
    // year.
    const int64_t offset = DeviceClock::LocalOffsetSeconds(utcMs / 1000);
    return DateText::LocalMs(std::chrono::milliseconds(utcMs + offset * 1000));
}

// ---- Chinese numerals --------------------------------------------------------

using U32 = std::u32string;

const U32 kChnNames = U"零一二三四五六七八九";
// Indexed by a digit's place within its group. 个 only holds index 0, because the ones place is
// written without a unit.
const U32 kDanwei = U"个十百千";

std::string ToUtf8(const U32& s) {
    std::string out;
    for (char32_t c : s) engine::utf8::Append(out, c);
    return out;
}

// One group of at most four digits; nowP is the group's rank from the low
// end and allP the number of groups, so the top group knows it is on top.
U32 ChineseChange(std::string_view s, int nowP, int allP) {
    // A group worth zero, such as "0000", becomes a single 零, which the callers test for.
    if (PXUtils::StringToInt(s) == 0) return U"零";
    const size_t n = s.size();
    U32 out;
    bool afterZero = false;
    for (size_t i = 0; i < n; ++i) {
        const size_t place = n - 1 - i;
        const int d = PXUtils::StringToInt(s.substr(i, 1));
        const int digit = d >= 0 && d <= 9 ? d : 0;
        // A run of zeros writes one 零: "1005" gives 一千零五. A zero at the end is written as well, so
        // "1050" gives 一千零五十零, and the caller has to trim it.
        if (digit == 0) {
            if (!afterZero) {
                out += U'零';
                afterZero = true;
            }
            continue;
        }
        afterZero = false;
        const char32_t numeral = kChnNames[static_cast<size_t>(digit)];
        // 0 means no unit, which is the case in the ones place.
        const char32_t unit = place > 0 && place < kDanwei.size() ? kDanwei[place] : 0;
        // The top group reads 15 as 十五, not 一十五.
        if (numeral == U'一' && unit == U'十' && n == 2 && nowP == allP) {
            out += U'十';
            continue;
        }
        out += numeral;
        if (unit) out += unit;
    }
    return out;
}

// Trims zeros at the front (isQ) or back (isH); isQudanwei drops a trailing
// unit that follows a non-zero digit (一千三百 → 一千三).
U32 Quling(const U32& s, bool isQ, bool isH, bool isQudanwei) {
    size_t begin = 0, end = s.size();
    // Text made up of zeros alone comes back as one 零, not as an empty string.
    if (isQ) {
        while (begin < end && s[begin] == U'零') ++begin;
        if (begin == end) return U"零";
    }
    if (isH) {
        while (end > begin && s[end - 1] == U'零') --end;
        if (begin == end) return U"零";
    }
    U32 r = s.substr(begin, end - begin);
    // The third character from the end decides. In 一千三百 it is 千, so 百 is dropped; in 一千零五十 it is
    // 零, so 十 stays, since dropping it would change 1050 into 1005. Two-character numbers such as
    // 二十 are left whole.
    if (isQudanwei && r.size() > 2 && r[r.size() - 3] != U'零') {
        const char32_t last = r.back();
        if (last == U'十' || last == U'百' || last == U'千') r.pop_back();
    }
    return r;
}

bool EndsWithZero(const U32& s) {
    return !s.empty() && s.back() == U'零';
}

}  // namespace

// ---- visibility and delayed calls --------------------------------------------

engine::Node* PXUtils::Show(engine::Node* obj) {
    // SetActive is called only when the state differs. obj is dereferenced unchecked, so it must
    // not be null; it is returned to allow chaining.
    if (!obj->ActiveSelf()) obj->SetActive(true);
    return obj;
}

engine::Node* PXUtils::Hide(engine::Node* obj) {
    if (obj->ActiveSelf()) obj->SetActive(false);
    return obj;
}

std::shared_ptr<engine::Texture> PXUtils::Screenshot(const engine::Camera* camera,
                                                     const engine::Rect& rect,
                                                     std::string_view fileName) {
    // Every camera is drawn into the one frame, so the capture is of the frame.
    (void)camera;
    // A failed capture gives a null pointer, so callers have to check the result. On success the
    // texture carries the file name and the rect's size cut to whole numbers.
    if (!engine::Renderer::Get().Capture(rect, std::filesystem::path(std::string(fileName))))
        return nullptr;
    return std::make_shared<engine::Texture>(engine::Texture{
        std::string(fileName), static_cast<int>(rect.width), static_cast<int>(rect.height)});
}

engine::Tween PXUtils::TimeTween(float duration, std::function<void()> onStart,
                                 std::function<void()> onComplete) {
    // Written as a negated comparison so that NaN, like zero and negative durations, is raised to
    // 0.01.
    if (!(duration > 0.01f)) duration = 0.01f;
    // The tween drives this dummy value just to pass time. Both lambdas share ownership of it, so
    // it outlives this function.
    auto value = std::make_shared<float>(0.0f);
    engine::Tween t = engine::tween::To([value] { return *value; },
                                        [value](float v) { *value = v; }, 1.0f, duration);
    if (onStart) t.OnStart(std::move(onStart));
    if (onComplete) t.OnComplete(std::move(onComplete));
    return t;
}

// ---- logging ------------------------------------------------------------------

void PXUtils::DLog(const std::vector<engine::Node*>& objs) {
    std::string line = "List ObjName >>>>>>>>:";
    for (const engine::Node* n : objs) line += (n ? n->Name() : std::string("null")) + "  ";
    Log::Info(line);
}

void PXUtils::DLog(std::span<const int> values) {
    std::string line = "Array Int Value::";
    for (int v : values) line += std::to_string(v) + "  ";
    Log::Info(line);
}

void PXUtils::DLog(const std::map<int, std::vector<int>>& dic) {
    for (const auto& [key, list] : dic) {
        std::string line = "Key为----" + std::to_string(key) + " Value为----";
        for (int v : list) line += std::to_string(v) + " ";
        Log::Info(line);
    }
}

// ---- dictionary conversions --------------------------------------------------

std::string PXUtils::DicToString(const JsonValue& dic, std::string_view key,
                                 std::string defaultValue) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("dictionaryToString:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(dic, key);
    // An absent key and a JSON null both give the default without a log.
    return v ? v->ToText() : defaultValue;
}

int PXUtils::DicToInt(const JsonValue& dic, std::string_view key, int defaultValue) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("convert error:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(dic, key);
    if (!v) return defaultValue;
    engine::JsonResult<int32_t> r = v->ToInt();
    // A value that cannot become an int gives defaultValue with a warning.
    if (!r) {
        Log::Warning("convert error:" + r.error);
        return defaultValue;
    }
    return r.value;
}

float PXUtils::DicToFloat(const JsonValue& dic, std::string_view key, float defaultValue) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("convert error:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(dic, key);
    // defaultValue covers a missing key. A value that is present but does not parse goes through
    // StringToFloat and gives 0.
    return v ? StringToFloat(v->ToText()) : defaultValue;
}

int64_t PXUtils::DicToLong(const JsonValue& dic, std::string_view key, int64_t defaultValue) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("convert error:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(dic, key);
    // As in DicToFloat, unparsable text gives 0 and not defaultValue.
    return v ? StringTolong(v->ToText()) : defaultValue;
}

bool PXUtils::DicToBool(const JsonValue& dic, std::string_view key, bool defaultValue) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("convert error:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(dic, key);
    // A present value is true only if its text is one that StringToBool accepts; any other text
    // gives false, whatever defaultValue is.
    return v ? StringToBool(v->ToText()) : defaultValue;
}

const JsonValue* PXUtils::DicToDic(const JsonValue& dic, std::string_view key) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("convert error:") + kNotDictionary);
        return nullptr;
    }
    const JsonValue* v = Present(dic, key);
    // A value of another kind gives null without a log. The result is the pointer that Find
    // returned, not a copy, so the caller does not own it.
    return v && v->IsObject() ? v : nullptr;
}

const JsonValue* PXUtils::DicToList(const JsonValue& dic, std::string_view key) {
    if (!dic.IsObject()) {
        Log::Warning(std::string("convert error:") + kNotDictionary);
        return nullptr;
    }
    const JsonValue* v = Present(dic, key);
    return v && v->IsArray() ? v : nullptr;
}

// ---- hashtable conversions ---------------------------------------------------

std::string PXUtils::HashtableToString(const JsonValue& table, std::string_view key,
                                       std::string defaultValue) {
    if (!table.IsObject()) {
        Log::Warning(std::string("HashtableToString:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(table, key);
    return v ? v->ToText() : defaultValue;
}

int PXUtils::HashtableToInt(const JsonValue& table, std::string_view key, int defaultValue) {
    if (!table.IsObject()) {
        Log::Warning(std::string("hashtableToInt:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(table, key);
    if (!v) return defaultValue;
    engine::JsonResult<int32_t> r = v->ToInt();
    if (!r) {
        Log::Warning("hashtableToInt:" + r.error);
        return defaultValue;
    }
    return r.value;
}

float PXUtils::HashtableToFloat(const JsonValue& table, std::string_view key, float defaultValue) {
    if (!table.IsObject()) {
        Log::Warning(std::string("hashtableToFloat:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(table, key);
    if (!v) return defaultValue;
    // This message is used for arrays and objects. For text, ParseFloat overwrites it with the
    // actual cause. Unlike DicToFloat, a failed conversion here gives defaultValue.
    std::string error = "Invalid cast to Single.";
    if (v->IsNumber()) return static_cast<float>(v->NumberOr(0));
    if (v->IsBool()) return v->BoolOr(false) ? 1.0f : 0.0f;
    if (const std::string* s = v->StringIf()) {
        float f = 0;
        if (ParseFloat(*s, f, error)) return f;
    }
    Log::Warning("hashtableToFloat:" + error);
    return defaultValue;
}

int64_t PXUtils::HashtableToLong(const JsonValue& table, std::string_view key,
                                 int64_t defaultValue) {
    if (!table.IsObject()) {
        Log::Warning(std::string("hashtableToLong:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(table, key);
    if (!v) return defaultValue;
    std::string error = "Invalid cast to Int64.";
    // Integers are returned directly, without passing through double, which cannot hold every
    // whole number above 2^53.
    if (v->IsInt()) return v->IntOr(0);
    if (v->IsBool()) return v->BoolOr(false) ? 1 : 0;
    if (v->IsDouble()) {
        // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        const double d = std::nearbyint(v->NumberOr(0));  // halves to even
        // The upper bound is exclusive because 2^63 is exact as a double but one above the largest
        // int64_t. NaN fails both comparisons and ends in the warning.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
        error = OverflowError<int64_t>();
    } else if (const std::string* s = v->StringIf()) {
        int64_t n = 0;
        if (ParseInteger(*s, n, error)) return n;
    }
    Log::Warning("hashtableToLong:" + error);
    return defaultValue;
}

bool PXUtils::HashtableToBool(const JsonValue& table, std::string_view ket, bool defaultValue) {
    if (!table.IsObject()) {
        Log::Warning(std::string("hashtableToBool:") + kNotDictionary);
        return defaultValue;
    }
    const JsonValue* v = Present(table, ket);
    if (!v) return defaultValue;
    if (v->IsBool()) return v->BoolOr(false);
    if (v->IsNumber()) return v->NumberOr(0) != 0;
    std::string error = "Invalid cast to Boolean.";
    if (const std::string* s = v->StringIf()) {
        // Text is trimmed and matched in any ASCII case, so " TRUE " is true. Text "1" is not
        // recognised and gives defaultValue, although the number 1 is true.
        std::string_view t = engine::TrimAsciiSpace(*s);
        if (NamesEqual(t, "true", StringComparison::OrdinalIgnoreCase)) return true;
        if (NamesEqual(t, "false", StringComparison::OrdinalIgnoreCase)) return false;
        error = "String '" + *s + "' was not recognized as a valid Boolean.";
    }
    Log::Warning("hashtableToBool:" + error);
    return defaultValue;
}

// ---- text conversions ------------------------------------------------------------

int PXUtils::StringToInt(std::string_view s) {
    return TextToInteger<int32_t>(s);
}

int64_t PXUtils::StringTolong(std::string_view s) {
    return TextToInteger<int64_t>(s);
}

uint32_t PXUtils::StringToUInt(std::string_view s) {
    return TextToInteger<uint32_t>(s);
}

float PXUtils::StringToFloat(std::string_view s) {
    return TextToFloat<float>(s);
}

double PXUtils::StringToDouble(std::string_view s) {
    return TextToFloat<double>(s);
}

// Exact match, without trimming or logging: "TRUE" and " true" are both false.
bool PXUtils::StringToBool(std::string_view s) {
    return s == "1" || s == "true" || s == "True";
}

std::optional<std::vector<int>> PXUtils::StringToIntArr(std::string_view str, char splitStr) {
    return SplitConvert<int>(str, splitStr, "convert error:", ParseInteger<int32_t>);
}

std::optional<std::vector<int>> PXUtils::StringToIntArr(std::string_view str,
                                                        std::string_view splitStr) {
    return SplitConvert<int>(str, FirstChar(splitStr), "convert error:", ParseInteger<int32_t>);
}

std::optional<std::vector<float>> PXUtils::StringToFloatArr(std::string_view str, char splitStr) {
    return SplitConvert<float>(str, splitStr, "convert error:", ParseFloat<float>);
}

std::optional<std::vector<float>> PXUtils::StringToFloatArr(std::string_view str,
                                                            std::string_view splitStr) {
    return SplitConvert<float>(str, FirstChar(splitStr), "convert error:", ParseFloat<float>);
}

std::optional<std::vector<int64_t>> PXUtils::StringToLongArr(std::string_view str, char splitStr) {
    return SplitConvert<int64_t>(str, splitStr, "stringToLongArr:", ParseInteger<int64_t>);
}

std::optional<std::vector<int64_t>> PXUtils::StringToLongArr(std::string_view str,
                                                             std::string_view splitStr) {
    return SplitConvert<int64_t>(str, FirstChar(splitStr),
                                 "stringToLongArr:", ParseInteger<int64_t>);
}

std::vector<std::string> PXUtils::StringToStringArr(std::string_view str,
                                                    std::string_view splitStr) {
    // The matches below are iterators into this copy, so it has to live until the last piece is
    // cut.
    const std::string text(str);
    std::regex re;
    try {
        // splitStr is a case-insensitive regular expression, not plain text: "." matches nearly
        // any character, and a literal dot has to be written escaped.
        re = std::regex(std::string(splitStr), std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error& e) {
        // An invalid pattern returns the text whole, as a single piece.
        Log::Warning(std::string("StringToStringArr:") + e.what());
        return {text};
    }
    std::vector<std::string> out;
    auto pieceStart = text.cbegin();
    auto searchFrom = text.cbegin();
    std::smatch m;
    // Later searches start inside the text. match_prev_avail tells the regex that a character
    // precedes the start, so "^" does not match in the middle and word boundaries are judged
    // correctly.
    while (searchFrom != text.cend() &&
           std::regex_search(searchFrom, text.cend(), m, re,
                             searchFrom == text.cbegin()
                                 ? std::regex_constants::match_default
                                 : std::regex_constants::match_prev_avail)) {
        if (m.length(0) == 0) {
            // An empty match splits nothing; step past it.
            searchFrom = m[0].second + 1;
            if (searchFrom > text.cend()) break;
            continue;
        }
        out.emplace_back(pieceStart, m[0].first);
        pieceStart = searchFrom = m[0].second;
    }
    // The remainder is appended even when empty: "a,b," split at "," gives "a", "b" and "". The
    // number splitters drop such a last piece.
    out.emplace_back(pieceStart, text.cend());
    return out;
}

int PXUtils::stringToAscII(std::string_view str) {
    if (str.empty()) {
        Log::Warning("convert error:字符串为空");
        return 0;
    }
    // char may be signed, so the byte is made unsigned before the range test. "A" gives 65, and a
    // first byte of 0x80 or above gives 63.
    const auto c = static_cast<unsigned char>(str.front());
    return c < 0x80 ? c : 63;
}

// ---- UI setters and colour ---------------------------------------------------------

engine::UiRect* PXUtils::SetRectTransX(engine::UiRect* rt, float x) {
    // Reads the whole vector and writes it back, so y keeps its value.
    engine::Vec2 p = rt->AnchoredPosition();
    p.x = x;
    rt->SetAnchoredPosition(p);
    return rt;
}

engine::UiRect* PXUtils::SetSizeDeltaX(engine::UiRect* rt, float x) {
    engine::Vec2 s = rt->SizeDelta();
    s.x = x;
    rt->SetSizeDelta(s);
    return rt;
}

engine::UiRect* PXUtils::SetSizeDeltaY(engine::UiRect* rt, float y) {
    engine::Vec2 s = rt->SizeDelta();
    s.y = y;
    rt->SetSizeDelta(s);
    return rt;
}

// Changes the alpha of the shared alphaFullColor and returns a copy of it, so the red, green and
// blue parts come from whatever is stored there.
engine::Color PXUtils::GetAlphaColor(float a) {
    alphaFullColor.a = engine::Clamp01(a);
    return alphaFullColor;
}

engine::Color PXUtils::GetAlphaColor(float r, float g, float b, float a) {
    return {engine::Clamp01(r), engine::Clamp01(g), engine::Clamp01(b), engine::Clamp01(a)};
}

// Works on its own copy of the colour and does not clamp a, unlike GetAlphaColor.
engine::Color PXUtils::SetAlphaColor(engine::Color color, float a) {
    color.a = a;
    return color;
}

engine::Graphic* PXUtils::SetAlpha(engine::Graphic* image, float a) {
    engine::Color c = image->GetColor();
    c.a = a;
    image->SetColor(c);
    return image;
}

engine::SpriteRenderer* PXUtils::Alpha(engine::SpriteRenderer* spriteRenderer, float a) {
    spriteRenderer->color.a = a;
    return spriteRenderer;
}

// ---- item ids -----------------------------------------------------------------------

namespace {
int IdFactor(bool isAchieve) {
    return isAchieve ? 15 : 8;
}
}  // namespace

// Each level takes a block of 8 ids, or 15 with isAchieve: id 3 of level 2 becomes 3 + 2 * 8 = 19,
// or 3 + 2 * 15 = 33.
int PXUtils::ConvertToAbsoluteID(int id, int levelID, bool isAchieve) {
    return id + levelID * IdFactor(isAchieve);
}

// Undoes ConvertToAbsoluteID, provided that levelID and isAchieve are the same as in that call: 19
// - 2 * 8 = 3.
int PXUtils::ConvertToRelativeID(int id, int levelID, bool isAchieve) {
    return id - levelID * IdFactor(isAchieve);
}

// Rewrites the caller's list in place and returns that same list, so converting it twice shifts
// the ids twice.
std::vector<int>& PXUtils::ConvertToAbsoluteID(std::vector<int>& list, int levelID,
                                               bool isAchieve) {
    for (int& id : list) id = ConvertToAbsoluteID(id, levelID, isAchieve);
    return list;
}

std::vector<int>& PXUtils::ConvertToRelativeID(std::vector<int>& list, int levelID,
                                               bool isAchieve) {
    for (int& id : list) id = ConvertToRelativeID(id, levelID, isAchieve);
    return list;
}

std::optional<int> PXUtils::BaseRelativeIDGetCityID(int id, bool isAchieve) {
    // Integer division rounds towards zero, so without this test -3 would pass as city 0.
    if (id < 0) {
        Log::Error("请输入正确的纪念品ID");
        return std::nullopt;
    }
    return id / IdFactor(isAchieve);
}

// ---- hierarchy and geometry --------------------------------------------------------

engine::Node* PXUtils::FindChildRecursion(engine::Node* tfParent, std::string_view name,
                                          StringComparison stringComparison) {
    // Depth-first search that tests the start node before its children, so the first match in
    // hierarchy order wins. Inactive nodes are not filtered out here.
    if (!tfParent) return nullptr;
    if (NamesEqual(tfParent->Name(), name, stringComparison)) return tfParent;
    for (int i = 0; i < tfParent->ChildCount(); ++i)
        if (engine::Node* found = FindChildRecursion(tfParent->GetChild(i), name, stringComparison))
            return found;
    return nullptr;
}

// Direction from v1 to v2 in degrees, counter-clockwise from straight up: 0 is up, 90 left, 180
// down and 270 right. z is ignored.
float PXUtils::ReturnAngByTowPos(engine::Vec3 v1, engine::Vec3 v2) {
    // Level and upright pairs are answered first, which also keeps the division below away from
    // zero. Two equal points give 270.
    if (v2.y == v1.y) return v2.x < v1.x ? 90.0f : 270.0f;
    if (v2.x == v1.x) return v2.y < v1.y ? 180.0f : 0.0f;
    // The acute angle to the vertical; the signs of the differences then choose the quarter. From
    // (0,0), the point (-1,1) gives 45, (-1,-1) gives 135, (1,-1) gives 225 and (1,1) gives 315.
    const float a = std::atan(std::fabs((v1.x - v2.x) / (v2.y - v1.y))) * 57.29578f;
    if (v1.x > v2.x) return v1.y < v2.y ? a : 180.0f - a;
    return v1.y < v2.y ? 360.0f - a : a + 180.0f;
}

engine::Vec3 PXUtils::GetPosToRotatingForAng(engine::Vec3 parentPos, engine::Vec3 nowPosition,
                                             float ang) {
    // Turns nowPosition about parentPos by ang degrees, counter-clockwise in the xy plane. Turning
    // (3,1) about (1,1) by 90 gives dx = 2 and dy = 0, hence (1,3). The returned z is 0.
    const float r = ang * 0.017453292f;
    const float dx = nowPosition.x - parentPos.x;
    const float dy = nowPosition.y - parentPos.y;
    const float c = std::cos(r), s = std::sin(r);
    return {parentPos.x + dx * c - dy * s, parentPos.y + dy * c + dx * s, 0};
}

float PXUtils::GetLengthForTwoPosition(engine::Vec3 bv, engine::Vec3 ev) {
    return engine::Vec2::Distance(bv.XY(), ev.XY());
}

// Distance in the xy plane over speed; speed is not checked and must not be zero.
float PXUtils::GetTimeFromTwoPosBaseSpeed(engine::Vec3 bv, engine::Vec3 ev, float speed) {
    return GetLengthForTwoPosition(bv, ev) / speed;
}

// ---- formatting ------------------------------------------------------------------------

std::string PXUtils::ConventUnits_K(int value) {
    // Up to 9999998 the number is written in full; 12345678 becomes "1234.57万".
    if (value <= 9999998) return std::to_string(value);
    const float v = static_cast<float>(value) * 0.0001f;
    return Fixed(v, 2) + "万";
}

std::string PXUtils::ConventUnits_K_1(int value) {
    // 999 stays as it is and 1500 becomes "1.5K". Negative values are written in full.
    if (value <= 999) return std::to_string(value);
    const float v = static_cast<float>(value) * 0.001f;
    return Fixed(v, 1) + "K";
}

std::string PXUtils::ConventUnits_W(int value) {
    // Small values take the plain path of ConventUnits_K; 15000 becomes "1.5万".
    if (value <= 9999) return ConventUnits_K(value);
    const float v = static_cast<float>(value) * 0.0001f;
    return Fixed(v, 1) + "万";
}

std::string PXUtils::ChineseCapital(std::string_view s) {
    const size_t n = s.size();
    // Three groups of four digits are the most that the code below can name, so longer text gives
    // "--".
    if (n > 12) return "--";
    U32 text;
    if (n < 5) {
        text = ChineseChange(s, 1, 1);
    } else {
        U32 low, top, joiner;
        if (n <= 8) {
            // Groups are cut from the right, so the top one may have one to four digits and the
            // others have exactly four.
            low = ChineseChange(s.substr(n - 4), 1, 2);
            top = ChineseChange(s.substr(0, n - 4), 2, 2);
            joiner = U"万";
        } else {
            low = ChineseChange(s.substr(n - 4), 1, 3);
            U32 middle = ChineseChange(s.substr(n - 8, 4), 2, 3);
            if (middle != U"零") {
                U32 inner = U"万";
                // A zero at the end of the middle group moves behind 万 and replaces leading zeros
                // of the low group, so that one 零 is read. "100501234" gives 零五十万零一千二百三十四 for its
                // lower eight digits.
                if (EndsWithZero(middle)) {
                    middle = Quling(middle, false, true, false);
                    low = Quling(low, true, false, false);
                    inner = U"万零";
                }
                low = middle + inner + low;
            } else if (low != U"零") {
                // An empty middle group is read as a single 零: "100000500" becomes 一亿零五百.
                low = U"零" + Quling(low, true, false, false);
            }
            top = ChineseChange(s.substr(0, n - 8), 3, 3);
            joiner = U"亿";
        }
        // The same move for the top group. "100500" starts as 十零 and 零五百零, is joined as 十万零五百零 and
        // ends as 十万零五百 after the final trim.
        if (EndsWithZero(top)) {
            top = Quling(top, false, true, false);
            low = Quling(low, true, false, false);
            joiner += U'零';
        }
        text = top + joiner + low;
    }
    // The last trim removes zeros at both ends and a closing unit: "1300" goes from 一千三百零 to 一千三.
    return ToUtf8(Quling(text, true, true, true));
}

std::string PXUtils::AddRichColor(std::string_view str, std::string_view color) {
    // The "#" is added here, so color is passed without it.
    std::string out = "<color=\"#";
    out += color;
    out += "\">";
    out += str;
    out += "</color>";
    return out;
}

std::string PXUtils::ConventUnits_Time(int value) {
    const std::string sec = std::to_string(value % 60);
    // Seconds are padded here and minutes on the next line, where values below 600 get a leading
    // zero: 65 gives "01:05" and 600 gives "10:00".
    std::string out = std::to_string(value / 60) + (value % 60 < 10 ? ":0" : ":") + sec;
    return value > 599 ? out : "0" + out;
}

int64_t PXUtils::GetNowTimeMilliseconds() {
    return DeviceClock::UtcMilliseconds();
}

std::string PXUtils::GetNowTimeDate(std::string_view format) {
    return DateText::Format(DeviceLocalNow(), format);
}

std::string PXUtils::GetNowTimeDate(int type) {
    if (type == timeType_HHMMSS) return GetNowTimeDate(std::string_view("HH：mm：ss"));
    if (type == timeType_YYMMDD) return GetNowTimeDate(std::string_view("yyyy-MM-dd"));
    // Any other type gives date and time down to milliseconds. The separators in the time formats
    // are full-width colons.
    return GetNowTimeDate(std::string_view("yyyy-MM-dd HH：mm：ss：fff"));
}

int64_t PXUtils::NormalTimeToMs(int64_t day, int64_t hour, int64_t min, int64_t s, int64_t ms) {
    return day * 86400000 + hour * 3600000 + min * 60000 + s * 1000 + ms;
}

int64_t PXUtils::MsTimeToNomal(int64_t msValue, std::string_view timeUnit) {
    // Whole days are not limited, while each smaller unit is what remains after the larger ones.
    // 93784005 gives 1 day, 2 hours, 3 minutes and 4 seconds, and an unknown unit gives the 5
    // milliseconds.
    if (timeUnit == "day") return msValue / 86400000;
    int64_t rest = msValue % 86400000;
    if (timeUnit == "hour") return rest / 3600000;
    rest %= 3600000;
    if (timeUnit == "min") return rest / 60000;
    rest %= 60000;
    if (timeUnit == "s") return rest / 1000;
    return msValue % 1000;
}

std::string PXUtils::MsTimeToMin_S_Ms(int64_t msValue) {
    // Days and hours are discarded, and the last field counts hundredths of a second: 65430 gives
    // "01:05:43".
    const int64_t rest = msValue % 86400000 % 3600000;
    return Padded2(rest / 60000) + ":" + Padded2(rest % 60000 / 1000) + ":" +
           Padded2(rest % 1000 / 10);
}

std::string PXUtils::InsertStr(std::string_view strobj, std::string_view flage) {
    std::string out;
    size_t i = 0;
    while (i < strobj.size()) {
        // A backslash followed by "n" in the text becomes a real line break. Line breaks get no
        // flage, so "ab", a break and "c" with "-" give "-a-b", the break and "-c".
        if (strobj[i] == '\\' && i + 1 < strobj.size() && strobj[i + 1] == 'n') {
            out += '\n';
            i += 2;
            continue;
        }
        if (strobj[i] == '\n') {
            out += '\n';
            ++i;
            continue;
        }
        // One whole UTF-8 character, so a Chinese character is never cut.
        size_t len = 1;
        // The lead byte tells the character's length. It is made unsigned because a signed char
        // would be negative here and fail each comparison.
        const auto lead = static_cast<unsigned char>(strobj[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        out += flage;
        // substr stops at the end of the text, so a character cut short there is copied as far as
        // it goes.
        out += strobj.substr(i, len);
        i += len;
    }
    return out;
}

// ---- int lists ------------------------------------------------------------------------

void PXUtils::SetNormalIntListValue(std::vector<int>& list, int count) {
    // Earlier contents are discarded; count 3 gives 0, 1, 2, and a count of zero or less leaves
    // the list empty.
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(i);
}

int PXUtils::GetFirstNumIndexInList(const std::vector<int>& a, int num) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] == num) return static_cast<int>(i);
    return -1;
}

// Sorts the caller's list in ascending order in place: {3,1,2} becomes {1,3,2} and then {1,2,3}.
// The work grows with the square of the length, so it suits short lists.
std::vector<int>& PXUtils::InsertSort(std::vector<int>& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        const int v = list[i];
        size_t j = i;
        // j > 0 has to be tested first, or list[j - 1] would be read before the start.
        while (j > 0 && list[j - 1] > v) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = v;
    }
    return list;
}
