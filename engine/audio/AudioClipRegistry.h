#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clips known by key: added by content or tests, or made on request by
// a loader that the content system installs.
class AudioClipRegistry {
public:
    // Makes a clip for a key it knows, or returns nullptr.
    using Loader = std::function<AudioClipPtr(std::string_view key)>;

    // Adds or replaces the clip of its key.
    AudioClipPtr Add(std::string key, float length);
    void Add(AudioClipPtr clip);

    // The clip of `key`: an added one, else the loader's (kept for next
    // time). A key neither knows gives nullptr and is logged once.
    AudioClipPtr Find(std::string_view key);

    void SetLoader(Loader loader) { loader_ = std::move(loader); }

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::set<std::string, std::less<>> logged_;
    Loader loader_;
};

}  // namespace engine
