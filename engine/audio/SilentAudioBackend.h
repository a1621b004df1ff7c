#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless backend: makes no sound and records every call, so tests and
// headless runs can check what would have been heard.
class SilentAudioBackend final : public AudioBackend {
public:
    struct Entry {
        enum class Kind { Play, Stop, Pause, Resume, Volume };
        Kind kind = Kind::Play;
        uint64_t sourceId = 0;
        std::string source;  // the source node's name
        std::string clip;    // Play only
        float volume = 0;    // Play and Volume: what is heard
        bool loop = false;
        bool oneShot = false;
    };

    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    void Start(const SoundStart& sound) override;
    void Stop(AudioSourceRef source) override;
    void Pause(AudioSourceRef source) override;
    void Resume(AudioSourceRef source) override;
    void SetVolume(AudioSourceRef source, float volume) override;

private:
    void Note(Entry::Kind kind, AudioSourceRef source, float volume = 0);
    std::vector<Entry> entries_;
};

}  // namespace engine
