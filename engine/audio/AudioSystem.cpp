/*
 * Keeps a backend installed from construction on, so Backend() can dereference its pointer without
 * a check.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    return Engine::Get().Service<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Assigning destroys the previous backend, so a reference taken earlier from Backend()
    // dangles.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

SilentAudioBackend* AudioSystem::Recorder() {
    return dynamic_cast<SilentAudioBackend*>(backend_.get());
}

}  // namespace engine
