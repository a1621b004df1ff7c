/*
 * Stores a clip field as its key and resolves the key through the clip registry on reading.
 */
#include "engine/audio/AudioClipField.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

JsonValue FieldCodec<AudioClipPtr>::Write(const AudioClipPtr& clip, FieldIO&) {
    return clip ? JsonValue(clip->Key()) : JsonValue();
}

bool FieldCodec<AudioClipPtr>::Read(const JsonValue& in, AudioClipPtr& out, FieldIO& io) {
    if (in.IsNull()) {
        out = nullptr;
        return true;
    }
    const std::string* key = in.StringIf();
    if (!key) return io.Mismatch(in, "audio clip key");
    // Without a running engine a key reads as no clip, and the read still succeeds.
    out = Engine::Current() ? AudioSystem::Get().Clips().Find(*key) : nullptr;
    return true;
}

}  // namespace engine
