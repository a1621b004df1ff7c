// JsonValue::Parse: a strict RFC 8259 reader that builds the value in place.
// The content files (catalog, tables, scenes) are megabytes of JSON read at
// every start; a general library's event parser with a string per token
// took four times as long.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 512;
// Below this many members a linear scan for duplicate keys is cheaper than hashing.
constexpr size_t kHashFrom = 16;

class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), begin_(p_), end_(p_ + text.size()) {}

    bool Document(JsonValue& out) {
        // A byte order mark may open the text.
        if (end_ - p_ >= 3 && p_[0] == '\xEF' && p_[1] == '\xBB' && p_[2] == '\xBF') p_ += 3;
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        if (p_ != end_) return Fail("unexpected text after the value");
        return true;
    }

    std::string TakeError() { return std::move(error_); }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (p_ != end_ && IsSpace(*p_)) ++p_;
    }

    // The message with where the reader stands: line and column (in bytes), 1-based.
    bool Fail(std::string_view what) {
        if (!error_.empty()) return false;
        size_t line = 1;
        const char* lineStart = begin_;
        for (const char* q = begin_; q < p_; ++q) {
            if (*q == '\n') {
                ++line;
                lineStart = q + 1;
            }
        }
        error_ = std::string(what) + " at line " + std::to_string(line) + ", column " +
                 std::to_string(p_ - lineStart + 1);
        return false;
    }

    bool Value(JsonValue& out, size_t depth) {
        if (p_ == end_) return Fail("unexpected end of text, a value was expected");
        switch (*p_) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = JsonValue(std::move(s));
                return true;
            }
            case 't':
                return Literal("true", JsonValue(true), out);
            case 'f':
                return Literal("false", JsonValue(false), out);
            case 'n':
                return Literal("null", JsonValue(), out);
            default:
                if (*p_ == '-' || IsDigit(*p_)) return Number(out);
                return Fail("unexpected character, a value was expected");
        }
    }

    bool Literal(std::string_view word, JsonValue value, JsonValue& out) {
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return Fail("invalid literal");
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Open(size_t depth) {
        if (depth >= kMaxDepth)
            return Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        ++p_;
        SkipSpace();
        return true;
    }

    // Items and members are gathered on a scratch list of their depth, kept
    // from one container to the next, and moved into a container of the
    // exact size at the end: one allocation per container instead of one
    // per doubling, and no growing copies.
    // A deque, so that opening a deeper list keeps the shallower ones in place.
    template <class T>
    static std::vector<T>& Scratch(std::deque<std::vector<T>>& lists, size_t depth) {
        if (lists.size() <= depth) lists.resize(depth + 1);
        return lists[depth];
    }

    template <class T>
    static std::vector<T> TakeExact(std::vector<T>& scratch) {
        std::vector<T> exact;
        exact.reserve(scratch.size());
        std::move(scratch.begin(), scratch.end(), std::back_inserter(exact));
        scratch.clear();
        return exact;
    }

    bool Array(JsonValue& out, size_t depth) {
        if (!Open(depth)) return false;
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            out = JsonValue::MakeArray();
            return true;
        }
        JsonValue::Array& items = Scratch(arrays_, depth);
        items.clear();
        while (true) {
            items.emplace_back();
            if (!Value(items.back(), depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return Fail("unexpected end of text, ',' or ']' was expected");
            if (*p_ == ']') {
                ++p_;
                out = JsonValue(TakeExact(items));
                return true;
            }
            if (*p_ != ',') return Fail("',' or ']' was expected");
            ++p_;
            SkipSpace();
        }
    }

    bool Object(JsonValue& out, size_t depth) {
        if (!Open(depth)) return false;
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            out = JsonValue::MakeObject();
            return true;
        }
        JsonValue::Object& members = Scratch(objects_, depth);
        members.clear();
        std::unordered_set<size_t> hashes;  // of the keys, once the object is large
        while (true) {
            if (p_ == end_ || *p_ != '"')
                return Fail("a member name in double quotes was expected");
            std::string key;
            if (!String(key)) return false;
            if (IsDuplicate(members, hashes, key)) {
                constexpr size_t kShown = 64;
                std::string shown = key.size() > kShown ? key.substr(0, kShown) + "..." : key;
                return Fail("duplicate key \"" + shown + "\" in an object");
            }
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return Fail("':' was expected after a member name");
            ++p_;
            SkipSpace();
            members.emplace_back(std::move(key), JsonValue());
            if (!Value(members.back().second, depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return Fail("unexpected end of text, ',' or '}' was expected");
            if (*p_ == '}') {
                ++p_;
                out = JsonValue(TakeExact(members));
                return true;
            }
            if (*p_ != ',') return Fail("',' or '}' was expected");
            ++p_;
            SkipSpace();
        }
    }

    static bool IsDuplicate(const JsonValue::Object& members, std::unordered_set<size_t>& hashes,
                            const std::string& k) {
        const auto scan = [&] {
            for (const auto& m : members)
                if (m.first == k) return true;
            return false;
        };
        if (members.size() < kHashFrom) return scan();
        std::hash<std::string> hash;
        if (hashes.empty())
            for (const auto& m : members) hashes.insert(hash(m.first));
        // The same hash: confirmed, as different keys may collide.
        return !hashes.insert(hash(k)).second && scan();
    }

    // Four hex digits after "\u".
    bool Hex4(unsigned& code) {
        if (end_ - p_ < 4) return Fail("four hex digits were expected after \\u");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else {
                --p_;
                return Fail("four hex digits were expected after \\u");
            }
        }
        return true;
    }

    bool Escape(std::string& out) {
        ++p_;  // the backslash
        if (p_ == end_) return Fail("unexpected end of text in an escape");
        const char c = *p_++;
        switch (c) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                --p_;
                return Fail("invalid escape in a string");
        }
        unsigned code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return Fail("a low surrogate \\u" + std::string(p_ - 4, 4) + " without a high one");
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                return Fail("a high surrogate must be followed by a low one");
            p_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return Fail("a high surrogate must be followed by a low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::Append(out, code);
        return true;
    }

    // The length of the well-formed UTF-8 sequence at p_ (RFC 3629: no
    // overlong forms, no surrogates, nothing past U+10FFFF), or 0.
    size_t Utf8Length() const {
        const auto b = [this](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const auto cont = [&](ptrdiff_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
            return end_ - p_ > i && b(i) >= lo && b(i) <= hi;
        };
        const unsigned c = b(0);
        if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
        if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
        if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
        if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
        if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
        if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
        if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
        return 0;
    }

    // Whether none of the eight bytes at q is a quote, a backslash, a
    // control character or non-ASCII (a test of all eight at once that may
    // say no wrongly, never yes).
    static bool EightPlain(const char* q) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHigh = 0x8080808080808080ULL;
        uint64_t v = 0;
        std::memcpy(&v, q, sizeof v);
        const auto zeroByte = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
        return (zeroByte(v ^ (kOnes * '"')) | zeroByte(v ^ (kOnes * '\\')) |
                ((v - kOnes * 0x20) & ~v & kHigh) | (v & kHigh)) == 0;
    }

    bool String(std::string& out) {
        ++p_;  // the opening quote
        while (true) {
            // The run up to the next quote, escape, control character or
            // invalid UTF-8, appended at once.
            const char* run = p_;
            while (p_ != end_) {
                if (end_ - p_ >= 8 && EightPlain(p_)) {
                    p_ += 8;
                    continue;
                }
                const auto c = static_cast<unsigned char>(*p_);
                if (c >= 0x80) {
                    const size_t n = Utf8Length();
                    if (n == 0) break;
                    p_ += n;
                    continue;
                }
                if (c == '"' || c == '\\' || c < 0x20) break;
                ++p_;
            }
            out.append(run, static_cast<size_t>(p_ - run));
            if (p_ == end_) return Fail("unexpected end of text in a string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else if (c < 0x20) {
                return Fail("a control character in a string must be escaped");
            } else {
                return Fail("invalid UTF-8 in a string");
            }
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?: whole numbers within
    // int64 are Int (and above it up to uint64: the nearest double, as
    // JsonValue stores those), anything else a finite Double.
    bool Number(JsonValue& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return Fail("a digit was expected in a number");
        if (*p_ == '0') {
            ++p_;
            if (p_ != end_ && IsDigit(*p_)) return Fail("a number cannot start with 0");
        } else {
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return Fail("a digit was expected after '.'");
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return Fail("a digit was expected in an exponent");
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (whole) {
            const char* digits = start + (negative ? 1 : 0);
            uint64_t u = 0;
            auto [end, ec] = std::from_chars(digits, p_, u);
            if (ec == std::errc() && end == p_) {
                if (!negative) {
                    out = JsonValue(u);
                    return true;
                }
                if (u <= static_cast<uint64_t>(INT64_MAX) + 1) {
                    out = JsonValue(static_cast<int64_t>(0 - u));
                    return true;
                }
            }
            // Past the 64-bit range: read as a double, as below.
        }
        double d = 0;
        auto [end, ec] = std::from_chars(start, p_, d);
        if (ec == std::errc::result_out_of_range) {
            // Too small rounds to zero; too large is refused below.
            d = std::strtod(std::string(start, p_).c_str(), nullptr);
        } else if (ec != std::errc() || end != p_) {
            return Fail("unreadable number");
        }
        if (!std::isfinite(d)) {
            p_ = start;
            return Fail("number out of range");
        }
        out = JsonValue(d);
        return true;
    }

    const char* p_;
    const char* begin_;
    const char* end_;
    std::string error_;
    std::deque<JsonValue::Array> arrays_;    // scratch lists by depth
    std::deque<JsonValue::Object> objects_;  // scratch lists by depth
};

}  // namespace

JsonResult<JsonValue> JsonValue::Parse(std::string_view text) {
    JsonResult<JsonValue> result;
    try {
        Reader reader(text);
        if (reader.Document(result.value)) {
            result.ok = true;
        } else {
            result.value = JsonValue();
            result.error = reader.TakeError();
        }
    } catch (const std::exception& ex) {
        // Only memory can run out here; it must not escape the engine.
        result = {};
        result.error = std::string("JSON parse failed: ") + ex.what();
    }
    return result;
}

}  // namespace engine
