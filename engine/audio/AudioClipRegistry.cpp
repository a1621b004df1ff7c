/*
 * Looks clips up by key, asking the loader for those not yet stored.
 */
#include "engine/audio/AudioClipRegistry.h"

#include "engine/core/Log.h"

namespace engine {

AudioClipPtr AudioClipRegistry::Add(std::string key, float length) {
    // key is copied here because the next line moves it into the map.
    auto clip = std::make_shared<const AudioClip>(key, length);
    clips_[std::move(key)] = clip;
    return clip;
}

void AudioClipRegistry::Add(AudioClipPtr clip) {
    if (!clip) return;
    clips_[clip->Key()] = std::move(clip);
}

AudioClipPtr AudioClipRegistry::Find(std::string_view key) {
    if (key.empty()) return nullptr;
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (loader_) {
        if (AudioClipPtr clip = loader_(key)) {
            clips_.emplace(std::string(key), clip);
            return clip;
        }
    }
    // Only the warning is remembered, not the miss: the loader is asked again next time, and a
    // clip added later is found.
    if (logged_.emplace(key).second)
        Log::Warning("audio clip '" + std::string(key) + "' not found; it plays as silence");
    return nullptr;
}

}  // namespace engine
