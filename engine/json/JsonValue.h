#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

template <class I>
concept NonBoolIntegral = std::integral<I> && !std::same_as<I, bool>;

// Outcome of an operation that can fail on outside input. Nothing in the JSON
// layer throws: callers test `ok` and log `error` as suits them.
template <class T>
struct JsonResult {
    bool ok = false;
    T value{};
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
};

struct JsonStatus {
    bool ok = true;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
};

// A general JSON value. Objects keep their members in insertion order, and
// key order is part of the document: servers and the save compare or expect
// it, and editing one member of a parsed object must leave the others where
// they were.
class JsonValue {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;  // insertion order; keys are unique

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : v_(b) {}
    template <NonBoolIntegral I>
    JsonValue(I i) : v_(static_cast<int64_t>(i)) {
        // Only an unsigned 64-bit value above the int64 range can lose here.
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
            if (i > static_cast<uint64_t>(INT64_MAX)) v_ = static_cast<double>(i);
        }
    }
    JsonValue(double d) : v_(d) {}
    // Stores the double that prints as the float's shortest decimal form, so
    // 0.1f is written as 0.1 and reads back as the same float.
    JsonValue(float f);
    JsonValue(const char* s) : v_(std::string(s ? s : "")) {}
    JsonValue(std::string s) : v_(std::move(s)) {}
    JsonValue(std::string_view s) : v_(std::string(s)) {}
    JsonValue(Array a) : v_(std::move(a)) {}
    JsonValue(Object o) : v_(std::move(o)) {}

    static JsonValue MakeArray() { return JsonValue(Array{}); }
    static JsonValue MakeObject() { return JsonValue(Object{}); }

    // Whole numbers become Int (above the int64 range: Double), numbers with
    // a fraction or an exponent Double. A duplicate key, malformed text,
    // trailing text or nesting deeper than 512 levels give an error result.
    static JsonResult<JsonValue> Parse(std::string_view text);

    // Compact text: no spaces or line breaks; UTF-8 is written as is
    // (invalid bytes become U+FFFD so the text always parses again); control
    // characters are escaped; doubles are the shortest text that reads back
    // as the same double, with ".0" on whole ones so they stay Double;
    // NaN and infinities, which JSON cannot hold, are written as null.
    std::string Dump() const;
    void DumpTo(std::string& out) const;

    Type GetType() const { return static_cast<Type>(v_.index()); }
    static std::string_view TypeName(Type type);  // "null", "bool", "int", ...
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsInt() const { return GetType() == Type::Int; }
    bool IsDouble() const { return GetType() == Type::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // Exact reads: the value when the type matches, else the fallback.
    bool BoolOr(bool fallback) const;
    int64_t IntOr(int64_t fallback) const;
    double NumberOr(double fallback) const;  // Int or Double
    const std::string* StringIf() const;
    std::string* StringIf();
    const Array* ArrayIf() const;
    Array* ArrayIf();
    const Object* ObjectIf() const;
    Object* ObjectIf();

    // Elements of an array or members of an object; 0 for anything else.
    size_t Size() const;

    // Object access. Find gives nullptr when this is not an object or has no
    // such key. Set replaces an existing member in place (its position kept)
    // or appends; on a value that is not an object it first makes it an empty
    // object.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    JsonValue& Set(std::string_view key, JsonValue value);
    bool Erase(std::string_view key);

    // Appends to an array; a value that is not an array first becomes empty.
    JsonValue& Push(JsonValue value);

    // Lenient reads, whatever the JSON type:
    // ToInt: Int within 32 bits as is; Double rounded to the nearest, halves
    // to even; String parsed as a decimal integer (sign and surrounding white
    // space allowed); Bool 1 or 0; Null 0. Out of range, unparsable text, an
    // array or an object give an error result.
    JsonResult<int32_t> ToInt() const;
    // ToText: String as is; Bool "True" or "False"; Int in decimal; Double in
    // its shortest round-trip form without a trailing ".0"; Null ""; Array and
    // Object as compact JSON.
    std::string ToText() const;

    // Deep equality; Int 1 and Double 1.0 differ, object member order counts.
    bool operator==(const JsonValue& other) const;

private:
    // Alternative order matches Type.
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> v_;
};

}  // namespace engine
