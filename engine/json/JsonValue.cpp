/*
 * Reads, edits and serialises a JSON value held in one variant, whose active alternative decides
 * what each operation does. Lookups scan an object's members in order, and the editing methods
 * build on that lookup so members keep their places. Writing recurses through nested values and
 * appends to a single output string, with helpers for numbers and for escaping text. The lenient
 * integer and text reads share those number helpers but format some values differently from the
 * JSON output. Failures are returned as results carrying a message instead of being thrown.
 */
#include "engine/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// Shortest text that reads back as the same double (std::to_chars without a
// precision gives exactly that, independent of the locale).
void AppendShortest(std::string& out, double d) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) return;
    out.append(buf, end);
}

void AppendInt(std::string& out, int64_t i) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, i);
    if (ec == std::errc()) out.append(buf, end);
}

void AppendDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Remembers where this number begins, because out may already hold earlier JSON whose dots or
    // letters must not count in the search below.
    size_t start = out.size();
    AppendShortest(out, d);
    // Keep whole doubles recognisable as doubles when read back.
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not valid
// (overlong forms, surrogates and code points above U+10FFFF are invalid,
// as the parser would reject them).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    size_t n;
    uint32_t cp;
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, so the two-byte range starts at 0xC2 and
    // needs no later check.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads the following n - 1 bytes without a bounds check.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 and then to
        // 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Some lead bytes pass the range test yet encode forbidden values: E0 80 80 gives 0, which is
    // overlong, and ED A0 80 gives the surrogate 0xD800.
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return n;
}

// Writes s as a quoted JSON string, used for both string values and object keys. Runs of plain
// ASCII are copied in one append, and the loop handles a single character or sequence wherever a
// run stops.
void AppendString(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        // The run of bytes written as they are, at once.
        size_t plain = i;
        while (plain < s.size()) {
            const auto b = static_cast<unsigned char>(s[plain]);
            if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
            ++plain;
        }
        out.append(s.data() + i, plain - i);
        i = plain;
        // The run reached the end of the text, so there is no byte at i to examine.
        if (i == s.size()) break;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            size_t n = Utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD
                // Skips just the one bad byte, so decoding can resume at the very next one. A text
                // ending in the cut-off pair E2 82 therefore yields two replacement characters.
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// Keeps error messages short when they quote input: up to 40 bytes appear whole, longer text is
// cut there and marked with dots.
std::string Shorten(std::string_view s) {
    constexpr size_t kMax = 40;
    if (s.size() <= kMax) return std::string(s);
    return std::string(s.substr(0, kMax)) + "...";
}

// ok stays false and value stays 0, so a caller that ignores ok reads 0.
JsonResult<int32_t> IntError(std::string error) {
    JsonResult<int32_t> r;
    r.error = std::move(error);
    return r;
}

JsonResult<int32_t> IntOk(int32_t v) {
    JsonResult<int32_t> r;
    r.ok = true;
    r.value = v;
    return r;
}

JsonResult<int32_t> ParseDecimalInt(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::string_view s = text;
    size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return IntError("empty text is not an integer");
    // Trims both ends. For "  42 " first is 2 and the last kept index is 3, giving a length of 2.
    s = s.substr(first, s.find_last_not_of(kSpace) - first + 1);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);  // from_chars takes only '-'
    if (s.empty() || s[0] == '+' || (s[0] == '-' && s.size() == 1)) {
        return IntError("text \"" + Shorten(text) + "\" is not a decimal integer");
    }
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Tested before the general failure so that a number too large, such as "3000000000", gets its
    // own message.
    if (ec == std::errc::result_out_of_range) {
        return IntError("text \"" + Shorten(text) + "\" is outside the 32-bit integer range");
    }
    // from_chars stops at the first character it cannot use and still reports success, so "12abc"
    // gives 12 with end at the 'a'. Comparing end with the end of the text rejects it.
    if (ec != std::errc() || end != s.data() + s.size()) {
        return IntError("text \"" + Shorten(text) + "\" is not a decimal integer");
    }
    return IntOk(v);
}

}  // namespace

JsonValue::JsonValue(float f) {
    if (!std::isfinite(f)) {
        v_ = static_cast<double>(f);
        return;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    // The widened value stays in place if the decimal step fails.
    double d = static_cast<double>(f);
    if (ec == std::errc()) std::from_chars(buf, end, d);
    v_ = d;
}

std::string_view JsonValue::TypeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "bool";
        case Type::Int:
            return "int";
        case Type::Double:
            return "double";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "?";
}

bool JsonValue::BoolOr(bool fallback) const {
    const bool* b = std::get_if<bool>(&v_);
    return b ? *b : fallback;
}

// No conversion takes place: a Double 3.0 gives the fallback, as does a String "3". ToInt is the
// converting read.
int64_t JsonValue::IntOr(int64_t fallback) const {
    const int64_t* i = std::get_if<int64_t>(&v_);
    return i ? *i : fallback;
}

double JsonValue::NumberOr(double fallback) const {
    // Integers beyond 2^53 in magnitude may be rounded here, as a double cannot hold all of them.
    if (const int64_t* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    if (const double* d = std::get_if<double>(&v_)) return *d;
    return fallback;
}

const std::string* JsonValue::StringIf() const {
    return std::get_if<std::string>(&v_);
}
std::string* JsonValue::StringIf() {
    return std::get_if<std::string>(&v_);
}
const JsonValue::Array* JsonValue::ArrayIf() const {
    return std::get_if<Array>(&v_);
}
JsonValue::Array* JsonValue::ArrayIf() {
    return std::get_if<Array>(&v_);
}
const JsonValue::Object* JsonValue::ObjectIf() const {
    return std::get_if<Object>(&v_);
}
JsonValue::Object* JsonValue::ObjectIf() {
    return std::get_if<Object>(&v_);
}

size_t JsonValue::Size() const {
    if (const Array* a = ArrayIf()) return a->size();
    if (const Object* o = ObjectIf()) return o->size();
    return 0;
}

// A linear scan, so the cost grows with the member count. The result points into the member
// vector, and a later Set that appends, or an Erase, can invalidate it.
const JsonValue* JsonValue::Find(std::string_view key) const {
    const Object* o = ObjectIf();
    if (!o) return nullptr;
    for (const Member& m : *o) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Dropping const again is allowed because this object is not const here.
    return const_cast<JsonValue*>(static_cast<const JsonValue&>(*this).Find(key));
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    // Whatever a non-object held before, even a filled array, is discarded.
    if (!IsObject()) v_ = Object{};
    Object& o = std::get<Object>(v_);
    // Reached only after Find failed, which keeps keys unique. The returned reference lasts until
    // the vector next reallocates or shifts.
    o.emplace_back(std::string(key), std::move(value));
    return o.back().second;
}

bool JsonValue::Erase(std::string_view key) {
    Object* o = ObjectIf();
    if (!o) return false;
    for (auto it = o->begin(); it != o->end(); ++it) {
        if (it->first == key) {
            // Later members move down one place and keep their order. The iterator is no longer
            // valid afterwards, so the function returns at once.
            o->erase(it);
            return true;
        }
    }
    return false;
}

JsonValue& JsonValue::Push(JsonValue value) {
    if (!IsArray()) v_ = Array{};
    Array& a = std::get<Array>(v_);
    a.push_back(std::move(value));
    return a.back();
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void JsonValue::DumpTo(std::string& out) const {
    // GetType is the variant's own index, so the std::get in each case matches the active
    // alternative.
    switch (GetType()) {
        case Type::Null:
            out += "null";
            break;
        case Type::Bool:
            out += std::get<bool>(v_) ? "true" : "false";
            break;
        case Type::Int:
            AppendInt(out, std::get<int64_t>(v_));
            break;
        case Type::Double:
            AppendDouble(out, std::get<double>(v_));
            break;
        case Type::String:
            AppendString(out, std::get<std::string>(v_));
            break;
        case Type::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& e : std::get<Array>(v_)) {
                if (!first) out += ',';
                first = false;
                e.DumpTo(out);
            }
            out += ']';
            break;
        }
        case Type::Object: {
            out += '{';
            bool first = true;
            for (const Member& m : std::get<Object>(v_)) {
                if (!first) out += ',';
                first = false;
                AppendString(out, m.first);
                out += ':';
                m.second.DumpTo(out);
            }
            out += '}';
            break;
        }
    }
}

JsonResult<int32_t> JsonValue::ToInt() const {
    switch (GetType()) {
        case Type::Null:
            return IntOk(0);
        case Type::Bool:
            return IntOk(std::get<bool>(v_) ? 1 : 0);
        case Type::Int: {
            int64_t i = std::get<int64_t>(v_);
            if (!std::in_range<int32_t>(i)) {
                std::string text;
                AppendInt(text, i);
                return IntError("value " + text + " is outside the 32-bit integer range");
            }
            return IntOk(static_cast<int32_t>(i));
        }
        case Type::Double: {
            double d = std::get<double>(v_);
            double r = std::round(d);  // halves away from zero...
            // An exact half is redone on half the value. 2.5 first rounds to 3, then 2.5 / 2 =
            // 1.25 rounds to 1 and gives 2, while 3.5 gives 1.75, then 2, then 4.
            if (std::fabs(d - std::trunc(d)) == 0.5) r = 2.0 * std::round(d / 2.0);  // ...to even
            // The range is tested after rounding, so 2147483647.4 passes and 2147483647.5, which
            // rounds to 2147483648, fails. The negated form also catches NaN, for which both
            // comparisons are false. Casting either kind to int32_t would be undefined.
            if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
                std::string text;
                AppendShortest(text, d);
                return IntError("value " + text + " is outside the 32-bit integer range");
            }
            return IntOk(static_cast<int32_t>(r));
        }
        case Type::String:
            return ParseDecimalInt(std::get<std::string>(v_));
        case Type::Array:
            return IntError("an array cannot be read as an integer");
        case Type::Object:
            return IntError("an object cannot be read as an integer");
    }
    return IntError("unknown value");
}

std::string JsonValue::ToText() const {
    switch (GetType()) {
        case Type::Null:
            return {};
        case Type::Bool:
            return std::get<bool>(v_) ? "True" : "False";
        case Type::String:
            return std::get<std::string>(v_);
        case Type::Double: {
            double d = std::get<double>(v_);
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
            std::string text;
            // Bypasses AppendDouble, so 2.0 reads "2" here but "2.0" in Dump.
            AppendShortest(text, d);
            return text;
        }
        // Int, Array and Object have the same text as in JSON.
        default:
            return Dump();
    }
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The variant compares the active alternative first, then the contents. NaN differs from
    // itself, so a value containing one is unequal even to its own copy.
    return v_ == other.v_;
}

}  // namespace engine
