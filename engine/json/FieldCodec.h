#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/FieldIO.h"
#include "engine/json/JsonValue.h"

namespace engine {

template <class T>
class Fields;

// How one kind of field is written to and read from JSON. Specialize it for a
// new kind (a reference resolved through the FieldIO's context, a sprite):
//
//   template <> struct FieldCodec<Sprite*> {
//       static JsonValue Write(const Sprite* const& v, FieldIO& io);
//       // False, leaving `out` unchanged, when `in` has the wrong kind; call
//       // io.Mismatch to say what was expected.
//       static bool Read(const JsonValue& in, Sprite*& out, FieldIO& io);
//   };
//
// A specialization must be visible wherever a Describe that uses the kind is.
template <class X>
struct FieldCodec;

template <class X>
concept HasFieldCodec = requires(const X& cx, X& x, const JsonValue& v, FieldIO& io) {
    { FieldCodec<X>::Write(cx, io) } -> std::convertible_to<JsonValue>;
    { FieldCodec<X>::Read(v, x, io) } -> std::same_as<bool>;
};

// A record describes its fields with `static void Describe(Fields<R>& f)`.
template <class R>
concept DescribedRecord = requires(Fields<R>& f) {
    R::Describe(f);
};

// Integers up to 64 bits (unsigned ones below 64, so every value fits int64).
template <class I>
concept FitsInt64 = sizeof(I) < 8 || std::is_signed_v<I>;
template <class I>
concept FieldInteger = NonBoolIntegral<I> && FitsInt64<I>;
template <class E>
concept FieldEnum = std::is_enum_v<E>;
template <class F>
concept FieldFloat = std::same_as<F, float> || std::same_as<F, double>;

namespace detail {

template <class I>
std::string IntegerKind() {
    std::string kind = std::to_string(sizeof(I) * 8) + "-bit integer";
    return std::is_unsigned_v<I> ? "unsigned " + kind : kind;
}

// Accepts a JSON integer, or a whole double as a general writer may produce,
// when it fits I.
template <class I>
bool ReadInteger(const JsonValue& in, I& out, FieldIO& io) {
    int64_t v;
    if (in.IsInt()) {
        v = in.IntOr(0);
    } else if (in.IsDouble()) {
        double d = in.NumberOr(0);
        // 2^63 is exact as a double; the range test also rejects NaN.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d)) {
            return io.Mismatch(in, IntegerKind<I>());
        }
        v = static_cast<int64_t>(d);
    } else {
        return io.Mismatch(in, IntegerKind<I>());
    }
    if (!std::in_range<I>(v)) return io.Mismatch(in, IntegerKind<I>() + " in range");
    out = static_cast<I>(v);
    return true;
}

}  // namespace detail

template <>
struct FieldCodec<bool> {
    static JsonValue Write(bool v, FieldIO&) { return JsonValue(v); }
    static bool Read(const JsonValue& in, bool& out, FieldIO& io) {
        if (!in.IsBool()) return io.Mismatch(in, "bool");
        out = in.BoolOr(false);
        return true;
    }
};

template <FieldInteger I>
struct FieldCodec<I> {
    static JsonValue Write(I v, FieldIO&) { return JsonValue(static_cast<int64_t>(v)); }
    static bool Read(const JsonValue& in, I& out, FieldIO& io) {
        return detail::ReadInteger(in, out, io);
    }
};

// Enumerations as their integer values; any value of the underlying type is
// accepted, as for a cast.
template <FieldEnum E>
struct FieldCodec<E> {
    using U = std::underlying_type_t<E>;
    static JsonValue Write(E v, FieldIO&) { return JsonValue(static_cast<int64_t>(v)); }
    static bool Read(const JsonValue& in, E& out, FieldIO& io) {
        U u{};
        if (!detail::ReadInteger(in, u, io)) return false;
        out = static_cast<E>(u);
        return true;
    }
};

template <FieldFloat F>
struct FieldCodec<F> {
    static JsonValue Write(F v, FieldIO&) { return JsonValue(v); }
    static bool Read(const JsonValue& in, F& out, FieldIO& io) {
        if (!in.IsNumber()) return io.Mismatch(in, "number");
        double d = in.NumberOr(0);
        if constexpr (std::same_as<F, float>) {
            if (std::fabs(d) > std::numeric_limits<float>::max()) {
                return io.Mismatch(in, "number in float range");
            }
        }
        out = static_cast<F>(d);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static JsonValue Write(const std::string& v, FieldIO&) { return JsonValue(v); }
    static bool Read(const JsonValue& in, std::string& out, FieldIO& io) {
        const std::string* s = in.StringIf();
        if (!s) return io.Mismatch(in, "string");
        out = *s;
        return true;
    }
};

// A free-form member, kept as it is.
template <>
struct FieldCodec<JsonValue> {
    static JsonValue Write(const JsonValue& v, FieldIO&) { return v; }
    static bool Read(const JsonValue& in, JsonValue& out, FieldIO&) {
        out = in;
        return true;
    }
};

// A list in the text replaces the list, never merges into it. Elements are
// read in place at their final addresses (moving a vector keeps its buffer),
// so a codec may note an element's address for resolving later. An element
// that cannot be read is logged and keeps its default, so positions, which
// parallel lists rely on, never shift.
template <class X>
struct FieldCodec<std::vector<X>> {
    static JsonValue Write(const std::vector<X>& v, FieldIO& io) {
        JsonValue::Array a;
        a.reserve(v.size());
        size_t i = 0;
        for (const X& e : v) {
            io.PushIndex(i++);
            a.push_back(FieldCodec<X>::Write(e, io));
            io.Pop();
        }
        return JsonValue(std::move(a));
    }
    static bool Read(const JsonValue& in, std::vector<X>& out, FieldIO& io) {
        const JsonValue::Array* a = in.ArrayIf();
        if (!a) return io.Mismatch(in, "array");
        std::vector<X> result(a->size());
        for (size_t i = 0; i < a->size(); ++i) {
            io.PushIndex(i);
            bool ok;
            if constexpr (std::same_as<X, bool>) {  // vector<bool> has no element addresses
                bool b = false;
                ok = FieldCodec<bool>::Read((*a)[i], b, io);
                result[i] = b;
            } else {
                ok = FieldCodec<X>::Read((*a)[i], result[i], io);
            }
            if (!ok) io.ReportFailedValue();
            io.Pop();
        }
        out = std::move(result);
        return true;
    }
};

// A map from text keys is an object, written in key order; read like a list
// (values in place, an unreadable value logged and left default).
template <class X>
struct FieldCodec<std::map<std::string, X>> {
    static JsonValue Write(const std::map<std::string, X>& m, FieldIO& io) {
        JsonValue::Object o;
        o.reserve(m.size());
        for (const auto& [key, value] : m) {
            io.PushKey(key);
            o.emplace_back(key, FieldCodec<X>::Write(value, io));
            io.Pop();
        }
        return JsonValue(std::move(o));
    }
    static bool Read(const JsonValue& in, std::map<std::string, X>& out, FieldIO& io) {
        const JsonValue::Object* o = in.ObjectIf();
        if (!o) return io.Mismatch(in, "object");
        std::map<std::string, X> result;
        for (const auto& [key, value] : *o) {
            io.PushKey(key);
            if (!FieldCodec<X>::Read(value, result[key], io)) io.ReportFailedValue();
            io.Pop();
        }
        out = std::move(result);
        return true;
    }
};

// A nested described record is an object of its fields.
template <DescribedRecord R>
struct FieldCodec<R> {
    static JsonValue Write(const R& r, FieldIO& io) { return Fields<R>::Get().Write(r, io); }
    static bool Read(const JsonValue& in, R& r, FieldIO& io) {
        return Fields<R>::Get().Read(in, r, io);
    }
};

}  // namespace engine
