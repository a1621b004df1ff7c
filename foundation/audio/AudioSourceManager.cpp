/*
 * Plays music, one-shot effects and a loopable sound through three audio sources on the game root.
 * A request by key gets a load handle from the factory, and WhenLoaded passes the clip on to the
 * matching play method once it has arrived. The current volumes are kept in fields, while the
 * saved pair is read through an installed callback. The root must be registered before the manager
 * is built, because the constructor is where the sources are picked up.
 */
#include "foundation/audio/AudioSourceManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::Log;

// The volumes are set before the root is checked, so they hold even when no source is found. The
// order of the sources on the root decides which one serves music, effects or loops.
AudioSourceManager::AudioSourceManager() : factory(this) {
    musicVolume = 1;
    effectVolume = 1;
    mvRido = 1;
    engine::Node* root = gameRoot_.Get();
    if (!root) {
        Log::Error(
            "AudioSourceManager: reached before the game root registered; no sound will play");
        return;
    }
    std::vector<AudioSource*> sources = root->GetComponents<AudioSource>();
    if (sources.size() < audioSource.size())
        Log::Error("AudioSourceManager: the game root has " + std::to_string(sources.size()) +
                   " audio sources, 3 are needed; the missing ones stay silent");
    // Both bounds are needed: extra sources on the root are ignored, and with only two of them
    // slot 2 is left unset.
    for (size_t i = 0; i < audioSource.size() && i < sources.size(); ++i)
        audioSource[i] = sources[i];
    const bool loops[] = {true, false, true};
    for (int i = 0; i < 3; ++i)
        if (AudioSource* s = Source(i)) s->SetLoop(loops[i]);
}

void AudioSourceManager::RegisterGameRoot(engine::Node* root) {
    // Only stores the root; a manager that is already built keeps the sources it has.
    gameRoot_ = root;
}

void AudioSourceManager::SetSavedVolumesSource(
    std::function<std::optional<std::pair<float, float>>()> source) {
    savedVolumes_ = std::move(source);
}

std::optional<std::pair<float, float>> AudioSourceManager::SavedVolumes() {
    // Empty when no callback is installed as well as when the callback has no volumes to give.
    return savedVolumes_ ? savedVolumes_() : std::nullopt;
}

void AudioSourceManager::SetSourceVolume(int index, float volume) {
    if (AudioSource* s = Source(index)) s->SetVolume(volume);
}

template <class Play>
void AudioSourceManager::WhenLoaded(const ClipHandle& handle, Play play) {
    // A null or invalid handle is dropped silently, so callers can pass on the factory's result
    // unchecked.
    if (!handle || !handle->IsValid()) return;
    // The play callbacks use the manager's `this`. The weak pointer to alive_ expires with the
    // manager, so a load that finishes afterwards does not touch a dead object.
    handle->OnCompleted([alive = std::weak_ptr<int>(alive_), play](engine::LoadHandle& h) {
        if (alive.expired()) return;
        // A load that failed or holds no sound yields a null clip, and nothing plays.
        if (AudioClipPtr clip = AudioClipFactory::ClipOf(h)) play(clip);
    });
}

// ---- volumes -------------------------------------------------------------------

void AudioSourceManager::OnMusicVChange(float volume) {
    musicVolume = volume;
    SetSourceVolume(kMusic, volume);
    SetSourceVolume(kLoop, volume);
}

void AudioSourceManager::OnEffectVChange(float volume) {
    effectVolume = volume;
    SetSourceVolume(kEffect, volume);
}

void AudioSourceManager::SetMusicSound(float volume, float effect) {
    musicVolume = volume;
    effectVolume = effect;
    SetMusicState(true);
}

void AudioSourceManager::SetMusicState(bool f) {
    if (!f) {
        // Silences the sources but leaves musicVolume and effectVolume as they are.
        for (int i = 0; i < 3; ++i) SetSourceVolume(i, 0);
        return;
    }
    std::optional<std::pair<float, float>> saved = SavedVolumes();
    if (!saved) {
        Log::Warning("AudioSourceManager: no save is loaded; the current volumes are applied");
        // The fields are the fallback: after SetMusicSound(0.4, 0.6) without a save, the music
        // source gets 0.4. With a save, the saved pair is applied instead.
        saved = std::make_pair(musicVolume, effectVolume);
    }
    SetSourceVolume(kMusic, saved->first);
    SetSourceVolume(kEffect, saved->second);
    SetSourceVolume(kLoop, saved->second);
}

// Unlike SetMusicState(false), this also overwrites the volume fields with 0, so ContinueAduio
// cannot take the old levels from them.
void AudioSourceManager::MuteAudio() {
    OnMusicVChange(0);
    OnEffectVChange(0);
}

void AudioSourceManager::ContinueAduio() {
    std::optional<std::pair<float, float>> saved = SavedVolumes();
    if (saved) {
        musicVolume = saved->first;
        effectVolume = saved->second;
    } else {
        Log::Info("无音效管理！");
        // Without a save both go to full volume, since the fields may hold the 0 that MuteAudio
        // wrote.
        musicVolume = 1;
        effectVolume = 1;
    }
    OnMusicVChange(musicVolume);
    OnEffectVChange(effectVolume);
}

// Lowers the music relative to its current level, so repeated calls add up. From 0.8, two calls
// with 0.5 give 0.4 and then 0.2, while tempVolume keeps 0.8 for ResumeBGMusicVolume.
void AudioSourceManager::ReduceBGMusicVolume(float proportion) {
    const float f = std::clamp(proportion, 0.0f, 1.0f);
    // A tempVolume of 0 means no level is being kept; only then is the current one recorded, so a
    // second reduction does not replace the original.
    if (tempVolume == 0) tempVolume = musicVolume;
    musicVolume = f * musicVolume;
    SetSourceVolume(kMusic, musicVolume);
    SetSourceVolume(kLoop, musicVolume);
}

// The counterpart of ReduceBGMusicVolume, which must have run before, as it puts the level to
// restore into tempVolume.
void AudioSourceManager::ResumeBGMusicVolume() {
    musicVolume = tempVolume;
    SetSourceVolume(kMusic, musicVolume);
    SetSourceVolume(kLoop, musicVolume);
    // Back to 0, so the next reduction records a new level.
    tempVolume = 0;
}

// ---- music -----------------------------------------------------------------------

void AudioSourceManager::PlayHallRoomBg() {
    // The id -1 stands for the hall in the name lookup; the name found completes the content key
    // "BGM_<name>".
    const std::string name = LevelNameDic::GetCityShortName4ID(-1);
    // Checked before the factory is asked, so no load starts for music that has no source to play
    // on.
    if (!Source(kMusic) || name.empty()) {
        Log::Error("播放大厅背景音乐失败");
        return;
    }
    PlayBGMusic(factory.GetSingleResources("BGM_" + name));
}

void AudioSourceManager::PlayLoadingBg() {
    // The id -2 selects the loading screen's name, as -1 does for the hall.
    const std::string name = LevelNameDic::GetCityShortName4ID(-2);
    if (!Source(kMusic) || name.empty()) {
        Log::Error("播放加载界面背景音乐失败");
        return;
    }
    PlayBGMusic(factory.GetSingleResources("BGM_" + name));
}

// Takes a clip that is already loaded, so the music starts within this call.
void AudioSourceManager::PlayLevelBg(const AudioClipPtr& clip) {
    if (!clip || !Source(kMusic)) {
        Log::Error("播放关卡背景音乐失败");
        return;
    }
    PlayBGMusic(clip, 1);
}

void AudioSourceManager::PlayBGMusic(const ClipHandle& handle, float _volue) {
    WhenLoaded(handle, [this, _volue](const AudioClipPtr& clip) { PlayBGMusic(clip, _volue); });
}

// _volue is not applied: music plays at the level the volume methods last gave the source.
void AudioSourceManager::PlayBGMusic(const AudioClipPtr& audioClip, float _volue) {
    (void)_volue;
    AudioSource* s = Source(kMusic);
    if (!s || !audioClip) return;
    s->SetClip(audioClip);
    s->Play();
}

void AudioSourceManager::StopBg() {
    AudioSource* s = Source(kMusic);
    if (!s) {
        Log::Error("停止音乐失败！");
        return;
    }
    // The clip stays set on the source, which is what ContinueBGMusic relies on when it calls Play
    // without one.
    s->Stop();
}

void AudioSourceManager::ContinueBGMusic() {
    if (AudioSource* s = Source(kMusic)) s->Play();
}

// ---- effects -----------------------------------------------------------------------

void AudioSourceManager::PlayEffectMusic(const ClipHandle& handle, float _volue) {
    // The clip overload reads effectVolume when the load completes, so a volume change made during
    // loading counts.
    WhenLoaded(handle, [this, _volue](const AudioClipPtr& clip) { PlayEffectMusic(clip, _volue); });
}

void AudioSourceManager::PlayEffectMusic(const AudioClipPtr& audioClip, float _volue) {
    AudioSource* s = Source(kEffect);
    if (!s || !audioClip) return;
    // The factor scales the effect volume: 0.5 at an effectVolume of 0.8 gives 0.4. It is set on
    // the shared source, so it remains until the next effect or volume change.
    mvRido = _volue * effectVolume;
    s->SetVolume(mvRido);
    s->PlayOnce(audioClip);
}

void AudioSourceManager::PlayEffectAduio(const AudioClipPtr& clip) {
    PlayEffectMusic(clip, 1);
}

void AudioSourceManager::StopEffectMusic() {
    if (AudioSource* s = Source(kEffect)) s->Stop();
}

// ---- looping effect ------------------------------------------------------------------

void AudioSourceManager::PlayLoopMusic(const ClipHandle& handle, float _volue, bool isLoop) {
    // Going through WhenLoaded matters here, as its alive check guards the captured `this`.
    WhenLoaded(handle, [this, _volue, isLoop](const AudioClipPtr& clip) {
        PlayLoopMusic(clip, _volue, isLoop);
    });
}

void AudioSourceManager::PlayLoopMusic(const AudioClipPtr& audioClip, float _volue, bool isLoop) {
    (void)_volue;
    AudioSource* s = Source(kLoop);
    if (!s || !audioClip) return;
    // Replaces the loop flag set by the constructor and holds until the next call, so each caller
    // states what it wants. As with music, _volue is not applied.
    s->SetLoop(isLoop);
    s->SetClip(audioClip);
    s->Play();
}

void AudioSourceManager::StopLoopMusic() {
    AudioSource* s = Source(kLoop);
    if (!s) {
        Log::Error("停止音乐失败！");
        return;
    }
    s->Stop();
}

// ---- named effects --------------------------------------------------------------------

void AudioSourceManager::PlayEffectKey(std::string_view key) {
    // The first use of a key plays once its load has finished; later uses share the kept handle.
    PlayEffectMusic(factory.GetSingleResources(key), 1);
}

// This and the similar methods below each tie one sound to its content key. The keys are used as
// spelled, "Audio_Recuritment" included, so a change here needs the same change in the content.
void AudioSourceManager::PlayButtonAudioClip() {
    PlayEffectKey("Audio_Button");
}
void AudioSourceManager::PlaClickAudioClip() {
    PlayEffectKey("Audio_Clip");
}
void AudioSourceManager::PlaySouNotGetEnoughClip() {
    PlayEffectKey("Audio_SouNotGet_Level");
}
void AudioSourceManager::PlayCoinAudioClip() {
    PlayEffectKey("Audio_Coin");
}
void AudioSourceManager::PlayPsLongAudioClip() {
    PlayEffectKey("Audio_AddPsLong");
}
void AudioSourceManager::PlayPsAudionClip() {
    PlayEffectKey("Audio_AddPs");
}
void AudioSourceManager::PlayAudioOrderFlash() {
    PlayEffectKey("Audio_OrderFlash");
}
void AudioSourceManager::PlayAudioRecuitment() {
    PlayEffectKey("Audio_Recuritment");
}
void AudioSourceManager::PlayAudioTips() {
    PlayEffectKey("Audio_Tips");
}

// Plays the tick at once and again after 1 and 2 seconds, then the closing sound after 3.
void AudioSourceManager::PlayAudioCountDown() {
    PlayEffectKey("Audio_CountDown");
    // Each delayed sound checks that the manager still exists before using it. The key is kept as
    // a bare pointer, so only strings that outlive the delay, such as literals, may be passed.
    auto later = [alive = std::weak_ptr<int>(alive_), this](const char* key) {
        return [alive, this, key] {
            if (!alive.expired()) PlayEffectKey(key);
        };
    };
    PXUtils::TimeTween(1, {}, later("Audio_CountDown"));
    PXUtils::TimeTween(2, {}, later("Audio_CountDown"));
    PXUtils::TimeTween(3, {}, later("Audio_CountDown_Go"));
}

void AudioSourceManager::PlayAudioGameSuc() {
    PlayEffectKey("Audio_GameSuc");
}
void AudioSourceManager::PlayAudioGameFail() {
    PlayEffectKey("Audio_GameFail");
}
void AudioSourceManager::PlayAudioRecuitmentShow() {
    PlayEffectKey("Audio_RecuritmentShow");
}
void AudioSourceManager::PlayAudioFindAchievementItemClick() {
    PlayEffectKey("Audio_FindAchievementItemClick");
}
void AudioSourceManager::PlayAduioSpecialEffect() {
    PlayEffectKey("Audio_CLickSpecial");
}
void AudioSourceManager::PlayAudioGetAchievementProp() {
    PlayEffectKey("Audio_GetAchieveProp");
}
void AudioSourceManager::PlayAduioDelete() {
    PlayEffectKey("Audio_Delete");
}
void AudioSourceManager::PlayAudioBecameVip() {
    PlayEffectKey("Audio_becameVip");
}
void AudioSourceManager::PlayAudioLevelATSuc() {
    PlayEffectKey("Audio_Level_FindSuc");
}
void AudioSourceManager::PlayAudioLevelATFail() {
    PlayEffectKey("Audio_Level_FindFail");
}
void AudioSourceManager::PlayAudioGoldBaokai() {
    PlayEffectKey("Audio_JBBaoKai");
}

void AudioSourceManager::PlayRollAudio() {
    // Uses the loop source with looping off, so the sound plays once, StopLoopMusic can cut it
    // short, and effects on their own source are not disturbed.
    PlayLoopMusic(factory.GetSingleResources("Audio_SignIn_Roll"), 1, false);
}

void AudioSourceManager::PlayRollEndAudio() {
    // Plays on the effect source and does not end a roll still sounding on the loop source;
    // StopLoopMusic does that.
    PlayEffectKey("Audio_SignIn_StopRoll");
}
void AudioSourceManager::PlayScaleNumAudio() {
    PlayEffectKey("Audio_SignIn_ShowNum");
}
void AudioSourceManager::PlayTheaterCountDown15s() {
    // A single one-shot, unlike PlayAudioCountDown, so no tweens are started.
    PlayEffectKey("Audio_TheaterCountDown15s");
}
void AudioSourceManager::PlayTheaterFail() {
    PlayEffectKey("Audio_TheaterFail");
}
void AudioSourceManager::PlayCaiDaiClip() {
    PlayEffectKey("Audio_CaiDai");
}
void AudioSourceManager::PlayDelegationComplete() {
    PlayEffectKey("Audio_DelegationComplete");
}
