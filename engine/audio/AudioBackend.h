#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Which source a call is about: a stable id, and the node's name for logs
// and records.
struct AudioSourceRef {
    uint64_t id = 0;
    std::string_view name;
};

// A sound to start. `volume` is what is heard (the source's volume times
// `scale`, 0 when muted); a one-shot keeps `scale` when the source's volume
// changes later.
struct SoundStart {
    AudioSourceRef source;
    AudioClipPtr clip;
    float volume = 1;
    float scale = 1;
    bool loop = false;
    bool oneShot = false;
};

// What makes the sound. The sources keep the timing themselves; a backend
// only renders: the silent one records the calls, the window backend mixes.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A source's own sound replaces the one it had; a one-shot plays over
    // whatever the source is playing.
    virtual void Start(const SoundStart& sound) = 0;
    // Ends every sound of the source, one-shots included.
    virtual void Stop(AudioSourceRef source) = 0;
    virtual void Pause(AudioSourceRef source) = 0;
    virtual void Resume(AudioSourceRef source) = 0;
    // The source's audible volume from now on.
    virtual void SetVolume(AudioSourceRef source, float volume) = 0;
};

}  // namespace engine
