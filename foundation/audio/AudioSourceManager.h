#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentHandles.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/Singleton.h"
#include "foundation/audio/AudioClipFactory.h"

// All sound of the game: the music, one-shot effects and a looping effect,
// on three audio sources of the game's root object, which survive scene
// loads. Keeps the music and effect volumes of the settings, mutes for
// rewarded ads and ducks the music for place sounds.
//
// The sources are taken once, when the instance is created: the game root
// must have registered (RegisterGameRoot) before anything reaches Instance().
class AudioSourceManager : public Singleton<AudioSourceManager> {
public:
    using ClipHandle = std::shared_ptr<engine::LoadHandle>;

    static constexpr int kMusic = 0;
    static constexpr int kEffect = 1;
    static constexpr int kLoop = 2;

    AudioSourceManager();

    // The root object, whose first three audio sources are, in order, the
    // music, the effects and the looping effect. The root calls it when it
    // registers itself, before the first volume call of the start-up.
    static void RegisterGameRoot(engine::Node* root);
    // Where the saved music and sound volumes come from (the save model
    // installs it); without a source, or while it answers none, the volumes
    // the manager holds stay.
    static void SetSavedVolumesSource(
        std::function<std::optional<std::pair<float, float>>()> source);

    // ---- volumes ---------------------------------------------------------------
    // Music and looping effect take `volume` (the settings' music slider).
    void OnMusicVChange(float volume);
    // The effect source takes `volume` (the settings' sound slider).
    void OnEffectVChange(float volume);
    // Stores both, then applies the saved volumes (start-up, loading scene).
    void SetMusicSound(float volume, float effect);
    // true: music takes the saved music volume, effects and looping effect
    // the saved sound volume; false: all three are silent.
    void SetMusicState(bool f);
    // For a rewarded ad: the stored volumes become 0 too.
    void MuteAudio();
    // After the ad: the saved volumes, which already hold any slider move
    // made during the ad.
    void ContinueAduio();
    // Lowers the music by `proportion` of its current volume; reductions
    // compound, and only the first since the last resume is remembered.
    void ReduceBGMusicVolume(float proportion);
    void ResumeBGMusicVolume();

    // ---- music (looping) -------------------------------------------------------
    void PlayHallRoomBg();
    void PlayLoadingBg();
    void PlayLevelBg(const engine::AudioClipPtr& clip);
    // Music and looping plays keep their source's volume: `_volue` is not
    // heard. Keyed plays start when the load completes.
    void PlayBGMusic(const ClipHandle& handle, float _volue = 1);
    void PlayBGMusic(const engine::AudioClipPtr& audioClip, float _volue = 1);
    void StopBg();
    // The music's clip again from its start.
    void ContinueBGMusic();

    // ---- effects (one-shots over each other) -----------------------------------
    // The effect source's volume becomes `_volue` x the effect volume.
    void PlayEffectMusic(const ClipHandle& handle, float _volue = 1);
    void PlayEffectMusic(const engine::AudioClipPtr& audioClip, float _volue = 1);
    void PlayEffectAduio(const engine::AudioClipPtr& clip);
    void StopEffectMusic();

    // ---- looping effect ----------------------------------------------------------
    void PlayLoopMusic(const ClipHandle& handle, float _volue = 1, bool isLoop = true);
    void PlayLoopMusic(const engine::AudioClipPtr& audioClip, float _volue = 1, bool isLoop = true);
    void StopLoopMusic();

    // ---- named effects -----------------------------------------------------------
    void PlayButtonAudioClip();
    void PlaClickAudioClip();
    void PlaySouNotGetEnoughClip();
    void PlayCoinAudioClip();
    void PlayPsLongAudioClip();
    void PlayPsAudionClip();
    void PlayAudioOrderFlash();
    void PlayAudioRecuitment();
    void PlayAudioTips();
    // Three ticks one second apart, then the go sound at 3 s (game time).
    void PlayAudioCountDown();
    void PlayAudioGameSuc();
    void PlayAudioGameFail();
    void PlayAudioRecuitmentShow();
    void PlayAudioFindAchievementItemClick();
    void PlayAduioSpecialEffect();
    void PlayAudioGetAchievementProp();
    void PlayAduioDelete();
    void PlayAudioBecameVip();
    void PlayAudioLevelATSuc();
    void PlayAudioLevelATFail();
    void PlayAudioGoldBaokai();
    // On the looping-effect source, played once.
    void PlayRollAudio();
    void PlayRollEndAudio();
    void PlayScaleNumAudio();
    void PlayTheaterCountDown15s();
    void PlayTheaterFail();
    void PlayCaiDaiClip();
    void PlayDelegationComplete();

    // [kMusic], [kEffect], [kLoop]; a source that is gone reads as null.
    std::array<engine::Handle<engine::AudioSource>, 3> audioSource;
    float musicVolume = 1;
    float effectVolume = 1;
    // The volume the last effect play gave the effect source.
    float mvRido = 1;
    AudioClipFactory factory;
    // The music volume before the first unresumed reduction; 0: none.
    float tempVolume = 0;

private:
    engine::AudioSource* Source(int index) const { return audioSource[index].Get(); }
    void SetSourceVolume(int index, float volume);
    void PlayEffectKey(std::string_view key);
    // Runs `play` with the clip once `handle` has loaded successfully.
    template <class Play>
    void WhenLoaded(const ClipHandle& handle, Play play);
    // The saved music and sound volumes; none while no save is loaded.
    static std::optional<std::pair<float, float>> SavedVolumes();
    static inline std::function<std::optional<std::pair<float, float>>()> savedVolumes_;

    // Completions and delayed plays check it: they may outlive the manager.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    static inline engine::Handle<engine::Node> gameRoot_;
};
