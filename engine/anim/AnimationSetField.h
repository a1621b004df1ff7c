#pragma once

// Animation sets as authored fields of the players, written inline: the
// set's own fields (animations, defaultAnimation), or null for none. Include
// this in a component header whose Describe has such a field.

#include <memory>

#include "engine/anim/AnimationData.h"
#include "engine/json/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const AnimationSet>> {
    static JsonValue Write(const std::shared_ptr<const AnimationSet>& set, FieldIO& io);
    // A set read is normalized, as the players' setters do.
    static bool Read(const JsonValue& in, std::shared_ptr<const AnimationSet>& out, FieldIO& io);
};

}  // namespace engine
