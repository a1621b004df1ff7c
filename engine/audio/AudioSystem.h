#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

class SilentAudioBackend;

// The running engine's audio: the backend that makes the sound (silent and
// recording until a window backend is installed) and the clips by key.
class AudioSystem : public EngineService {
public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Get();

    AudioBackend& Backend() { return *backend_; }
    // Sounds already started stay with the old backend, which goes away;
    // nullptr installs a new silent one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The installed backend when it is the silent one, else nullptr.
    SilentAudioBackend* Recorder();

    AudioClipRegistry& Clips() { return clips_; }

    uint64_t NewSourceId() { return ++lastSourceId_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    AudioClipRegistry clips_;
    uint64_t lastSourceId_ = 0;
};

}  // namespace engine
