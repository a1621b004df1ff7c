#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// What a rule made of a value that read with the right kind.
enum class RuleVerdict {
    Ok,
    Clamped,  // changed to the nearest allowed value; a member error all the same
    Refused,  // the field keeps its default
};

// Rules a read value must keep, declared next to its field in Describe:
//
//   f.Field("goldCount", &P::goldCount, engine::Count());
//   f.Field("volumeSize", &H::volumeSize, engine::Within(0.0f, 1.0f));
//   f.Field("hallRoomCurPage", &H::hallRoomCurPage,
//           engine::Within(HallRoomCurPage::ChooseArea, HallRoomCurPage::Other));
//   f.Field("cityIds", &D::cityIds, engine::MaxSize(6), engine::Each(engine::Within(0, 33)));
//
// A value that breaks a rule is a member error: collected by a reader that
// asked for them, logged otherwise. A rule's Check returns its verdict and,
// unless Ok, says why in `why`.

namespace detail {

template <class V>
std::string RuleValueText(const V& v) {
    if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_floating_point_v<V>) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    } else {
        return std::to_string(v);
    }
}

}  // namespace detail

// A count: a negative value reads as 0.
struct Count {
    template <class I>
    RuleVerdict Check(I& v, std::string& why) const {
        static_assert(std::is_arithmetic_v<I> && std::is_signed_v<I>, "a count is a signed number");
        if (!(v < 0)) return RuleVerdict::Ok;
        why = detail::RuleValueText(v) + " is negative; read as 0";
        v = 0;
        return RuleVerdict::Clamped;
    }
};

// A number or enumeration from lo to hi, both included.
template <class N>
struct Within {
    Within(N low, N high) : lo(low), hi(high) {}
    template <class V>
    RuleVerdict Check(V& v, std::string& why) const {
        if (!(v < lo) && !(hi < v)) return RuleVerdict::Ok;
        why = detail::RuleValueText(v) + " outside " + detail::RuleValueText(lo) + ".." +
              detail::RuleValueText(hi) + "; default kept";
        return RuleVerdict::Refused;
    }
    N lo;
    N hi;
};

// A number of at least lo.
template <class N>
Within<N> AtLeast(N lo) {
    return Within<N>(lo, std::numeric_limits<N>::max());
}

// A list of at most n elements.
struct MaxSize {
    explicit MaxSize(size_t n) : max(n) {}
    template <class X>
    RuleVerdict Check(std::vector<X>& v, std::string& why) const {
        if (v.size() <= max) return RuleVerdict::Ok;
        why = std::to_string(v.size()) + " elements, at most " + std::to_string(max) +
              " allowed; default kept";
        return RuleVerdict::Refused;
    }
    size_t max;
};

// A rule for every element of a list. An element that breaks it is a member
// error at its own position and is clamped or takes the element type's
// default, so positions, which parallel lists rely on, never shift; the list
// itself is kept.
template <class R>
struct Each {
    explicit Each(R r) : rule(r) {}
    R rule;
};

}  // namespace engine
