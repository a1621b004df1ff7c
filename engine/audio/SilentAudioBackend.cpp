/*
 * Turns each backend call into one entry appended in call order, so a run's sounds can be checked
 * afterwards.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::Start(const SoundStart& sound) {
    Entry e;
    e.kind = Entry::Kind::Play;
    e.sourceId = sound.source.id;
    e.source = std::string(sound.source.name);
    // A start without a clip is still recorded, with an empty key.
    e.clip = sound.clip ? sound.clip->Key() : std::string();
    e.volume = sound.volume;
    e.loop = sound.loop;
    e.oneShot = sound.oneShot;
    entries_.push_back(std::move(e));
}

void SilentAudioBackend::Note(Entry::Kind kind, AudioSourceRef source, float volume) {
    Entry e;
    // The clip, loop and oneShot fields keep their defaults, and a 0 volume in a Stop, Pause or
    // Resume entry says nothing about loudness.
    e.kind = kind;
    e.sourceId = source.id;
    e.source = std::string(source.name);
    e.volume = volume;
    entries_.push_back(std::move(e));
}

void SilentAudioBackend::Stop(AudioSourceRef source) {
    Note(Entry::Kind::Stop, source);
}

void SilentAudioBackend::Pause(AudioSourceRef source) {
    Note(Entry::Kind::Pause, source);
}

void SilentAudioBackend::Resume(AudioSourceRef source) {
    Note(Entry::Kind::Resume, source);
}

void SilentAudioBackend::SetVolume(AudioSourceRef source, float volume) {
    Note(Entry::Kind::Volume, source, volume);
}

}  // namespace engine
