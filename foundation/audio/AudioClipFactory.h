#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentHandles.h"

class AudioSourceManager;

// Loads the game's sounds by key from the content system. One load is kept
// per key for the whole run, so a sound is read once and every later request
// shares its handle.
class AudioClipFactory {
public:
    explicit AudioClipFactory(AudioSourceManager* manager);
    AudioClipFactory(const AudioClipFactory&) = delete;
    AudioClipFactory& operator=(const AudioClipFactory&) = delete;

    // Starts, or reuses, the asynchronous load of the clip `resourcePath`
    // (a content key). Null when no load can be started; callers then play
    // nothing.
    std::shared_ptr<engine::LoadHandle> GetSingleResources(std::string_view resourcePath);

    // The clip a finished load holds: null unless it succeeded with a sound.
    static engine::AudioClipPtr ClipOf(const engine::LoadHandle& handle);

    // Where the clips are authored; loading goes by key and does not use it.
    std::string loadPath;
    AudioSourceManager* _audioSourceManager;

private:
    std::map<std::string, std::shared_ptr<engine::LoadHandle>, std::less<>> handles_;
};
