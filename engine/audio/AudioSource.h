#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Fields.h"

namespace engine {

// A sound source on a node: its own clip, played from the start, looping or
// once, plus any number of overlapping one-shots of other clips. Sound runs
// on real time, not game time. The source keeps the timing itself, so
// IsPlaying turns false when a clip's length has passed whatever the
// backend; disabling the source stops it.
class AudioSource : public Behaviour {
public:
    static void Describe(Fields<AudioSource>& f);
    // Nothing plays yet, so only the range needs holding.
    void OnAfterDeserialize();

    const AudioClipPtr& Clip() const { return clip_; }
    // The clip the next Play starts; a sound already playing plays on.
    void SetClip(AudioClipPtr clip);
    // By key, through the clip registry; an unknown key leaves no clip.
    void SetClipByKey(std::string_view key);

    // 0..1; values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Taken when a play starts: changing it does not affect a running sound.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Silences the source without stopping it.
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);
    // What is heard: the volume, or 0 when muted.
    float AudibleVolume() const { return muted_ ? 0.0f : volume_; }

    // The own clip from its start; nothing without a clip. Ends a pause.
    void Play();
    // Ends the own sound and every one-shot.
    void Stop();
    // Holds every sound of the source, and the time they have left.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    // The own clip sounds now (not paused, and looping or within its length).
    bool IsPlaying() const;

    // Plays `clip` once over whatever plays, at the volume times
    // `volumeScale`; the own clip is untouched.
    void PlayOnce(const AudioClipPtr& clip, float volumeScale = 1);
    // One-shots still sounding.
    int OneShotsPlaying() const;

    void OnDisable() override;

private:
    struct Voice {
        AudioClipPtr clip;
        double start;  // in source time
    };

    AudioSourceRef Ref();
    AudioBackend& Backend();
    // Real time minus the time spent paused.
    double SourceTime() const;
    bool CanPlay();
    void PruneOneShots() const;
    bool HasSound() const;

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool muted_ = false;

    uint64_t id_ = 0;
    bool playing_ = false;  // the own clip was started and not stopped
    AudioClipPtr playingClip_;
    bool playingLoop_ = false;
    double playStart_ = 0;
    mutable std::vector<Voice> oneShots_;
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
    bool warnedDisabled_ = false;
};

}  // namespace engine
