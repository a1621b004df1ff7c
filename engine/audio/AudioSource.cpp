/*
 * Tracks one main sound and a list of one-shots by start time, and tells the audio backend what to
 * start, stop, pause or set in volume. Nothing reports back when a sound ends: playing state is
 * worked out from elapsed time and clip length. Times come from SourceTime, a real-time clock that
 * stands still while the source is paused, so both kinds of sound share one pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Field("clip", &AudioSource::clip_);
    f.Field("volume", &AudioSource::volume_);
    f.Field("loop", &AudioSource::loop_);
    f.Field("muted", &AudioSource::muted_);
}

namespace {

double RealNow() {
    return Engine::Get().TimeData().realtimeSinceStartup;
}

bool Sounding(const AudioClip& clip, bool loop, double elapsed) {
    return loop || elapsed < clip.Length();
}

}  // namespace

AudioSourceRef AudioSource::Ref() {
    // The id is drawn on first use and then kept, so the backend sees the same source in every
    // call.
    if (id_ == 0) id_ = AudioSystem::Get().NewSourceId();
    return {id_, Name()};
}

AudioBackend& AudioSource::Backend() {
    return AudioSystem::Get().Backend();
}

double AudioSource::SourceTime() const {
    const double now = RealNow();
    // Paused at 9 with 2 s of earlier pauses, it gives 10 - 2 - 1 = 7 at time 10 and 12 - 2 - 3 =
    // 7 at time 12.
    return now - pausedTotal_ - (paused_ ? now - pausedAt_ : 0.0);
}

void AudioSource::PruneOneShots() const {
    const double t = SourceTime();
    std::erase_if(oneShots_,
                  [t](const Voice& v) { return !Sounding(*v.clip, false, t - v.start); });
}

bool AudioSource::HasSound() const {
    return IsPlaying() || OneShotsPlaying() > 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
}

void AudioSource::SetClipByKey(std::string_view key) {
    SetClip(AudioSystem::Get().Clips().Find(key));
}

void AudioSource::OnAfterDeserialize() {
    // Loading bypasses SetVolume, so the range is restored here.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
}

void AudioSource::SetVolume(float volume) {
    const float before = AudibleVolume();
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Compares what is heard, so changing the volume of a muted source stores it without a backend
    // call.
    if (AudibleVolume() != before) Backend().SetVolume(Ref(), AudibleVolume());
}

void AudioSource::SetMuted(bool muted) {
    const float before = AudibleVolume();
    muted_ = muted;
    if (AudibleVolume() != before) Backend().SetVolume(Ref(), AudibleVolume());
}

bool AudioSource::CanPlay() {
    if (IsActiveAndEnabled()) return true;
    if (!warnedDisabled_) {
        warnedDisabled_ = true;
        Log::Warning("audio source '" + Name() + "' is disabled; nothing plays");
    }
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay()) return;
    // A pause covers the whole source: left in place, it would make the new sound count as not
    // playing. Paused one-shots resume too.
    if (paused_) Resume();
    playing_ = true;
    // IsPlaying judges by this copy, so SetClip during a play doesn't alter the timing of the
    // sound already started.
    playingClip_ = clip_;
    playingLoop_ = loop_;
    playStart_ = SourceTime();
    SoundStart s;
    s.source = Ref();
    s.clip = clip_;
    s.volume = AudibleVolume();
    s.loop = loop_;
    Backend().Start(s);
}

void AudioSource::PlayOnce(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    if (paused_) Resume();
    PruneOneShots();
    oneShots_.push_back({clip, SourceTime()});
    const float scale = std::max(volumeScale, 0.0f);
    SoundStart s;
    s.source = Ref();
    s.clip = clip;
    s.scale = scale;
    // Volume 0.8 with scale 2 is capped from 1.6 to 1, while s.scale stays 2.
    s.volume = std::min(AudibleVolume() * scale, 1.0f);
    s.oneShot = true;
    Backend().Start(s);
}

void AudioSource::Stop() {
    // Taken before the state is cleared. paused_ is tested separately because HasSound is false
    // during a pause.
    const bool hadSound = paused_ || HasSound();
    playing_ = false;
    playingClip_.reset();
    oneShots_.clear();
    if (paused_) {
        // Closes the open pause, so the source's clock runs on from where it stood.
        pausedTotal_ += RealNow() - pausedAt_;
        paused_ = false;
    }
    if (hadSound) Backend().Stop(Ref());
}

void AudioSource::Pause() {
    if (paused_ || !HasSound()) return;
    paused_ = true;
    pausedAt_ = RealNow();
    Backend().Pause(Ref());
}

void AudioSource::Resume() {
    if (!paused_) return;
    pausedTotal_ += RealNow() - pausedAt_;
    paused_ = false;
    Backend().Resume(Ref());
}

bool AudioSource::IsPlaying() const {
    // playing_ stays true after a sound runs out, so the elapsed time decides. While it is true,
    // playingClip_ is set.
    return playing_ && !paused_ && Sounding(*playingClip_, playingLoop_, SourceTime() - playStart_);
}

int AudioSource::OneShotsPlaying() const {
    if (paused_) return 0;
    PruneOneShots();
    return static_cast<int>(oneShots_.size());
}

void AudioSource::OnDisable() {
    // Ends one-shots as well, and enabling the source again doesn't bring the sound back by
    // itself.
    Stop();
}

}  // namespace engine
