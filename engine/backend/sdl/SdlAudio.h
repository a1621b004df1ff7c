#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The window backend's sound: every clip is decoded once into a mixer chunk
// and each sound plays on a mixer channel of its own. A source's own sound
// keeps one channel (replaced in place); its one-shots take further ones.
// Channels are found free by asking the mixer (Mix_Playing), so nothing runs
// on the mixer's thread but the mixer itself.
//
// One backend at a time owns the audio device. Destroy it before SDL_Quit.
class SdlAudioBackend final : public AudioBackend {
public:
    // The encoded file (WAV or OGG) of a clip by its content key; null when
    // there is none.
    using ClipBytes = std::function<std::shared_ptr<const std::string>(const std::string& key)>;

    // Opens the audio device (44.1 kHz stereo). Null, logged, when no device
    // opens or another backend holds it: the caller keeps the silent one.
    static std::unique_ptr<SdlAudioBackend> Open(ClipBytes loader);
    // Reads an audio asset's bytes through the running engine's content
    // system (a blocking load: content files are local).
    static ClipBytes FromContent();

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Start(const SoundStart& sound) override;
    void Stop(AudioSourceRef source) override;
    void Pause(AudioSourceRef source) override;
    void Resume(AudioSourceRef source) override;
    void SetVolume(AudioSourceRef source, float volume) override;

    // Queries, for tests and debug panels.
    struct ChannelState {
        int channel = -1;
        bool oneShot = false;
        bool paused = false;
        int volume = 0;  // the mixer's 0..128
    };
    // The channels still sounding (or paused) for a source, own sound first.
    std::vector<ChannelState> Channels(uint64_t sourceId) const;
    // Clips decoded and kept.
    size_t CachedClips() const { return chunks_.size(); }
    // Mixer channels allocated so far.
    int AllocatedChannels() const { return static_cast<int>(channels_.size()); }

    // Sounds beyond this many at once are dropped (logged) rather than
    // growing the mixer without bound.
    static constexpr int kMaxChannels = 64;

private:
    struct Channel {
        uint64_t source = 0;  // 0: no owner
        bool oneShot = false;
        float scale = 1;
    };

    explicit SdlAudioBackend(ClipBytes loader);

    // The decoded clip, or null (logged once per key) when it cannot be had.
    Mix_Chunk* Chunk(const std::string& key);
    // A channel not playing, growing the mixer when all are busy; -1 when
    // the limit is reached.
    int FreeChannel();
    bool Owns(int channel, uint64_t source) const;
    // The channels of a source that the mixer still plays (paused included).
    std::vector<int> Live(uint64_t source) const;
    // Halts the source's own sound, if it has one.
    void HaltOwn(uint64_t source);

    ClipBytes loader_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::set<std::string, std::less<>> failed_;
    std::vector<Channel> channels_;          // by mixer channel
    std::unordered_map<uint64_t, int> own_;  // source id -> its own sound's channel
    bool warnedFull_ = false;
};

}  // namespace engine
