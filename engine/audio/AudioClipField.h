#pragma once

// Audio clips as authored fields: the clip's key, or null for none. Include
// this in a component header whose Describe has clip fields.

#include "engine/audio/AudioClip.h"
#include "engine/json/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<AudioClipPtr> {
    static JsonValue Write(const AudioClipPtr& clip, FieldIO& io);
    // A key is looked up in the running engine's clip registry; an unknown
    // one is logged there and reads as no clip.
    static bool Read(const JsonValue& in, AudioClipPtr& out, FieldIO& io);
};

}  // namespace engine
