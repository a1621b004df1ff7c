#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/content/BuiltInAssets.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough for taps to sound at once.
constexpr int kBufferFrames = 1024;

// The mixer is one per process; this keeps a second backend off it.
bool g_deviceHeld = false;

int ToMixer(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// SDL_mixer marks a paused channel with the tick count of the pause, and
// passes over a looping channel it reads between two runs of its clip. A
// pause in the millisecond the count reads 0 (just after the audio subsystem
// starts, or when the count wraps after 49 days) or at the end of a loop
// would not hold, so it is made again once the count has moved on.
void PauseChannel(int channel) {
    Mix_Pause(channel);
    for (int tries = 0; tries < 3 && Mix_Playing(channel) && !Mix_Paused(channel); ++tries) {
        SDL_Delay(1);
        Mix_Pause(channel);
    }
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(ClipBytes loader) : loader_(std::move(loader)) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(ClipBytes loader) {
    if (g_deviceHeld) {
        Log::Error("audio: the device is already held by another backend; this one stays silent");
        return nullptr;
    }
    // Counted by SDL, so a window that already started audio is left as it was.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: no audio device (") + SDL_GetError() +
                   "); sound stays silent");
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("audio: no OGG decoder (") + Mix_GetError() +
                     "); OGG clips play as silence");
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        Log::Error(std::string("audio: the audio device did not open (") + Mix_GetError() +
                   "); sound stays silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_deviceHeld = true;
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(std::move(loader)));
    backend->channels_.resize(static_cast<size_t>(std::max(Mix_AllocateChannels(-1), 0)));
    return backend;
}

SdlAudioBackend::ClipBytes SdlAudioBackend::FromContent() {
    return [](const std::string& key) -> std::shared_ptr<const std::string> {
        if (!Engine::Current()) return nullptr;
        std::shared_ptr<LoadHandle> handle = Content().Load(key);
        if (!handle) return nullptr;
        std::shared_ptr<AudioAsset> asset =
            handle->Succeeded() ? handle->As<AudioAsset>() : nullptr;
        ContentSystem::Release(handle);
        if (!asset) return nullptr;
        // Shares the asset rather than copying a file that may be megabytes.
        return std::shared_ptr<const std::string>(asset, &asset->Data());
    };
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceHeld = false;
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& key) {
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    // A clip that failed once fails again: it is not read or logged twice.
    if (failed_.count(key)) return nullptr;
    std::shared_ptr<const std::string> bytes = loader_ ? loader_(key) : nullptr;
    if (!bytes || bytes->empty() || bytes->size() > static_cast<size_t>(INT_MAX)) {
        failed_.insert(key);
        Log::Warning("audio clip '" + key + "' could not be loaded; it plays as silence");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        failed_.insert(key);
        Log::Warning("audio clip '" + key + "' could not be decoded (" + Mix_GetError() +
                     "); it plays as silence");
        return nullptr;
    }
    chunks_.emplace(key, chunk);
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    const int have = static_cast<int>(channels_.size());
    if (have < kMaxChannels) {
        const int got = Mix_AllocateChannels(std::min(kMaxChannels, std::max(8, have * 2)));
        if (got > have) {
            channels_.resize(static_cast<size_t>(got));
            return have;
        }
    }
    if (!warnedFull_) {
        warnedFull_ = true;
        Log::Warning("audio: all " + std::to_string(have) +
                     " mixer channels are busy; further sounds are dropped until one ends");
    }
    return -1;
}

bool SdlAudioBackend::Owns(int channel, uint64_t source) const {
    return channel >= 0 && channel < static_cast<int>(channels_.size()) &&
           channels_[static_cast<size_t>(channel)].source == source;
}

std::vector<int> SdlAudioBackend::Live(uint64_t source) const {
    std::vector<int> live;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == source && Mix_Playing(static_cast<int>(i)))
            live.push_back(static_cast<int>(i));
    return live;
}

void SdlAudioBackend::HaltOwn(uint64_t source) {
    auto it = own_.find(source);
    if (it == own_.end()) return;
    // The channel may have gone to another sound since the own one ended.
    if (Owns(it->second, source) && !channels_[static_cast<size_t>(it->second)].oneShot)
        Mix_HaltChannel(it->second);
    else
        own_.erase(it);
}

void SdlAudioBackend::Start(const SoundStart& sound) {
    const uint64_t id = sound.source.id;
    int channel = -1;
    if (!sound.oneShot) {
        // The old sound ends even when the new clip turns out silent.
        HaltOwn(id);
        if (auto it = own_.find(id); it != own_.end()) channel = it->second;
    }
    Mix_Chunk* chunk = sound.clip ? Chunk(sound.clip->Key()) : nullptr;
    if (!chunk) return;
    if (channel < 0) channel = FreeChannel();
    if (channel < 0) return;
    channels_[static_cast<size_t>(channel)] = {id, sound.oneShot, sound.scale};
    Mix_Volume(channel, ToMixer(sound.volume));
    if (Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0) < 0) {
        Log::Warning("audio clip '" + sound.clip->Key() + "' did not start (" + Mix_GetError() +
                     ")");
        channels_[static_cast<size_t>(channel)] = {};
        return;
    }
    if (!sound.oneShot) own_[id] = channel;
}

void SdlAudioBackend::Stop(AudioSourceRef source) {
    for (int ch : Live(source.id)) {
        Mix_HaltChannel(ch);
        channels_[static_cast<size_t>(ch)] = {};
    }
    own_.erase(source.id);
}

void SdlAudioBackend::Pause(AudioSourceRef source) {
    for (int ch : Live(source.id)) PauseChannel(ch);
}

void SdlAudioBackend::Resume(AudioSourceRef source) {
    for (int ch : Live(source.id)) Mix_Resume(ch);
}

void SdlAudioBackend::SetVolume(AudioSourceRef source, float volume) {
    for (int ch : Live(source.id)) {
        const Channel& c = channels_[static_cast<size_t>(ch)];
        Mix_Volume(ch, ToMixer(c.oneShot ? std::min(volume * c.scale, 1.0f) : volume));
    }
}

std::vector<SdlAudioBackend::ChannelState> SdlAudioBackend::Channels(uint64_t sourceId) const {
    std::vector<ChannelState> out;
    for (int ch : Live(sourceId)) {
        ChannelState s;
        s.channel = ch;
        s.oneShot = channels_[static_cast<size_t>(ch)].oneShot;
        s.paused = Mix_Paused(ch) != 0;
        s.volume = Mix_Volume(ch, -1);
        out.push_back(s);
    }
    std::stable_partition(out.begin(), out.end(), [](const ChannelState& s) { return !s.oneShot; });
    return out;
}

}  // namespace engine
