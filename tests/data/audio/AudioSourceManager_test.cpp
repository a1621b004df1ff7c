/*
 * Checks how music, effects and looped sounds are started, stopped and set in volume, using
 * generated sound files and a silent backend that records plays and volume changes instead of
 * sounding. The fixture registers a game root with three sources before the manager is first
 * reached, because the manager takes its sources from that root when it is created. Sounds load
 * over several frames, so a test asks for a play, waits for the load and then reads the recorded
 * entries. Volumes are checked in two places, on the sources and in the manager's stored values,
 * since the two can differ. Tests that need saved volumes create the save before touching the
 * manager.
 */
#include "foundation/audio/AudioSourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/UserFileData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "tests/engine/content/ContentTestFiles.h"

namespace {

using engine::AudioSource;
using Entry = engine::SilentAudioBackend::Entry;

// The sounds the content folder holds, with their lengths in seconds.
const std::vector<std::pair<std::string, double>> kSounds = {
    {"BGM_HallRoom", 4.0},      {"BGM_Loading", 4.0},        {"Audio_Button", 0.5},
    {"Audio_Coin", 0.5},        {"Audio_CountDown", 0.25},   {"Audio_CountDown_Go", 0.25},
    {"Audio_SignIn_Roll", 0.5}, {"Audio_CLickSpecial", 0.5},
};

// A game root with its three sources on a content folder of sounds, and a
// fresh save store; the manager is created on first use as in the game.
class AudioSourceManagerTest : public qvtest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        ResetStores();
        // Drops a manager left from earlier, so that the next access creates one that picks up the
        // sources registered below.
        AudioSourceManager::ReleaseInstance();
        for (const auto& [key, seconds] : kSounds)
            Put("audio/" + key + ".wav", qvtest::Wav(seconds));
        qvtest::BuildCatalog(root_);
        ASSERT_TRUE(Ready());
        engine::Node* root = engine::Node::Create("GameConfig");
        // The order of adding decides the roles: the manager uses the first source for music, the
        // second for effects and the third for looped sounds.
        for (auto*& s : sources_) s = root->AddComponent<AudioSource>();
        AudioSourceManager::RegisterGameRoot(root);
    }
    // The manager is released and the root unregistered before the base class tears down, so
    // nothing that refers to this test's sources is carried into the next one.
    void TearDown() override {
        AudioSourceManager::ReleaseInstance();
        AudioSourceManager::RegisterGameRoot(nullptr);
        ResetStores();
        ContentTest::TearDown();
    }
    // Called both before and after a test, so saved values leak neither in nor out.
    static void ResetStores() {
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
    }

    // The first call creates the manager, so whatever it should find at creation has to be set up
    // before that call.
    AudioSourceManager* M() { return AudioSourceManager::Instance(); }
    AudioSource* Music() { return sources_[0]; }
    AudioSource* Effect() { return sources_[1]; }
    AudioSource* Loop() { return sources_[2]; }

    // The run's save, as the start scene creates it; its first frame applies
    // the saved volumes.
    DataManager* StartSave(float music, float sound) {
        DataManager* dm = engine::Node::Create("DataManager")->AddComponent<DataManager>();
        // Both values are written before the frame below is stepped, because that frame is what
        // passes them on to the manager.
        dm->localSaveStruct.HallDataAsset.volumeSize = music;
        dm->localSaveStruct.HallDataAsset.soundSize = sound;
        StepFrames(1);
        return dm;
    }

    // Waits for the loads of `keys` and for the plays waiting on them.
    void Loaded(std::initializer_list<std::string_view> keys) {
        for (std::string_view k : keys) {
            // Asking again for a key gives the handle of the load already made for it, so this
            // waits on the same load as the pending play and does not start a second one.
            auto h = M()->factory.GetSingleResources(k);
            // A failed ASSERT leaves only this helper, and the calling test carries on.
            ASSERT_TRUE(h) << k;
            ASSERT_TRUE(StepUntilDone(*h)) << k;
        }
        StepFrames(2);
    }

    engine::SilentAudioBackend& Recorder() { return *engine::AudioSystem::Get().Recorder(); }
    // An empty name matches every clip. The recorder also holds entries of other kinds, such as
    // volume changes, which are left out here; the order of recording is kept.
    std::vector<Entry> Plays(std::string_view clip = {}) {
        std::vector<Entry> out;
        for (const Entry& e : Recorder().Entries())
            if (e.kind == Entry::Kind::Play && (clip.empty() || e.clip == clip)) out.push_back(e);
        return out;
    }

    // Looks at the sources themselves. The manager's musicVolume and effectVolume are checked
    // separately, because switching the state off silences the sources without changing them.
    void ExpectVolumes(float music, float effect, float loop, const std::string& what) {
        EXPECT_FLOAT_EQ(Music()->Volume(), music) << what;
        EXPECT_FLOAT_EQ(Effect()->Volume(), effect) << what;
        EXPECT_FLOAT_EQ(Loop()->Volume(), loop) << what;
    }

    AudioSource* sources_[3] = {};
};

TEST_F(AudioSourceManagerTest, TakesTheRootsSourcesInOrderWithTheirLoopFlags) {
    AudioSourceManager* m = M();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->audioSource[i].Get(), sources_[i]) << i;
    EXPECT_TRUE(Music()->Loop());
    EXPECT_FALSE(Effect()->Loop());
    EXPECT_TRUE(Loop()->Loop());
    EXPECT_FLOAT_EQ(m->musicVolume, 1);
    EXPECT_FLOAT_EQ(m->effectVolume, 1);
    EXPECT_FLOAT_EQ(m->mvRido, 1);
    // Zero means that no music volume is being remembered for a later resume.
    EXPECT_FLOAT_EQ(m->tempVolume, 0);
    EXPECT_EQ(m->factory._audioSourceManager, m);
}

TEST_F(AudioSourceManagerTest, ReachedBeforeTheRootItIsSilentAndSaysSo) {
    // The fixture has registered a root but has not created the manager yet, so clearing the
    // registration before the first access is enough to leave it without sources.
    AudioSourceManager::RegisterGameRoot(nullptr);
    AudioSourceManager* m = M();
    EXPECT_TRUE(log_.Contains("before the game root registered"));
    m->SetMusicSound(0.5f, 0.5f);
    m->PlayButtonAudioClip();
    m->PlayLevelBg(nullptr);
    m->PlayHallRoomBg();
    m->StopBg();
    m->StopLoopMusic();
    m->StopEffectMusic();
    // Waiting out the load of the button sound shows that its play does not start late either.
    Loaded({"Audio_Button"});
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(log_.Contains("播放大厅背景音乐失败"));
    EXPECT_TRUE(log_.Contains("播放关卡背景音乐失败"));
    // Three stop calls were made above, but just two of them log this message.
    EXPECT_EQ(log_.Count("停止音乐失败！"), 2u);
}

TEST_F(AudioSourceManagerTest, VolumeCallsReachTheirSources) {
    StartSave(0.2f, 0.8f);  // start-up: SetMusicSound with the saved values
    AudioSourceManager* m = M();
    ExpectVolumes(0.2f, 0.8f, 0.8f, "start-up: the loop takes the sound volume");

    // The loop source has no volume of its own in the manager; it takes the value of whichever
    // call set it last. Start-up gave it the sound volume 0.8, and the music slider now moves it
    // to 0.5. The sound slider below leaves it there.
    m->OnMusicVChange(0.5f);
    ExpectVolumes(0.5f, 0.8f, 0.5f, "music slider: the loop follows the music");
    m->OnEffectVChange(0.3f);
    ExpectVolumes(0.5f, 0.3f, 0.5f, "sound slider");
    EXPECT_FLOAT_EQ(m->musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(m->effectVolume, 0.3f);

    m->SetMusicState(false);
    ExpectVolumes(0, 0, 0, "state off");
    EXPECT_FLOAT_EQ(m->musicVolume, 0.5f) << "off keeps the stored volumes";
    // The slider calls changed the manager but not the save, which still holds 0.2 and 0.8. Those
    // values come back, and the loop takes the sound volume as at start-up.
    m->SetMusicState(true);
    ExpectVolumes(0.2f, 0.8f, 0.8f, "state on: the saved volumes, not the stored ones");
}

TEST_F(AudioSourceManagerTest, AnAdMutesAndItsEndRestoresTheSavedVolumes) {
    DataManager* dm = StartSave(0.6f, 0.4f);
    AudioSourceManager* m = M();
    // Unlike switching the state off, muting also sets the stored volumes to 0, so a resume cannot
    // rely on them and reads the save.
    m->MuteAudio();
    ExpectVolumes(0, 0, 0, "muted");
    EXPECT_FLOAT_EQ(m->musicVolume, 0);
    EXPECT_FLOAT_EQ(m->effectVolume, 0);

    // A slider moved during the ad is already in the save.
    dm->localSaveStruct.HallDataAsset.volumeSize = 0.9f;
    dm->localSaveStruct.HallDataAsset.soundSize = 0.1f;
    m->ContinueAduio();
    // Here the loop gets the music volume, whereas start-up and switching the state on give it the
    // sound volume.
    ExpectVolumes(0.9f, 0.1f, 0.9f, "resumed");
    EXPECT_FLOAT_EQ(m->musicVolume, 0.9f);
    EXPECT_FLOAT_EQ(m->effectVolume, 0.1f);

    // Without a save both come back at full volume.
    E().DestroyImmediate(dm->GetNode());
    // Muting first brings everything to 0, so the full volumes below can only come from the
    // resume.
    m->MuteAudio();
    m->ContinueAduio();
    EXPECT_TRUE(log_.Contains("无音效管理！"));
    ExpectVolumes(1, 1, 1, "no save");
}

TEST_F(AudioSourceManagerTest, DuckingCompoundsAndResumeRestoresTheFirstVolume) {
    struct Case {
        float start;
        std::vector<float> reductions;
        float ducked, remembered, resumed;
    };
    // In the first case 1.0 is halved to 0.5 and again to 0.25, while tempVolume keeps the 1.0
    // from before the first reduction. In the second case 2.0 counts as 1 and changes nothing, and
    // in the third -1.0 counts as 0 and silences the music.
    const std::vector<Case> cases = {
        {1.0f, {0.5f, 0.5f}, 0.25f, 1.0f, 1.0f},
        {0.8f, {2.0f}, 0.8f, 0.8f, 0.8f},  // proportions are clamped to 0..1
        {0.8f, {-1.0f}, 0.0f, 0.8f, 0.8f},
        {0.0f, {0.5f}, 0.0f, 0.0f, 0.0f},  // silence remembers nothing
        {0.7f, {}, 0.7f, 0.0f, 0.0f},      // a resume without a reduction silences
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // All cases share one manager, so each depends on the resume before it having cleared
        // tempVolume. The last case makes no reduction and would show a leftover value.
        AudioSourceManager* m = M();
        m->OnMusicVChange(c.start);
        m->OnEffectVChange(0.6f);
        for (float r : c.reductions) m->ReduceBGMusicVolume(r);
        EXPECT_FLOAT_EQ(m->musicVolume, c.ducked) << i;
        EXPECT_FLOAT_EQ(m->tempVolume, c.remembered) << i;
        // The loop is ducked together with the music, while effects stay at 0.6 throughout.
        ExpectVolumes(c.ducked, 0.6f, c.ducked, "ducked " + std::to_string(i));
        m->ResumeBGMusicVolume();
        EXPECT_FLOAT_EQ(m->tempVolume, 0) << i;
        ExpectVolumes(c.resumed, 0.6f, c.resumed, "resumed " + std::to_string(i));
    }
}

TEST_F(AudioSourceManagerTest, HallMusicLoadsByKeyAndLoopsAtTheMusicVolume) {
    AudioSourceManager* m = M();
    m->OnMusicVChange(0.4f);
    m->PlayHallRoomBg();
    EXPECT_FALSE(Music()->IsPlaying()) << "starts once loaded";
    Loaded({"BGM_HallRoom"});
    ASSERT_TRUE(Music()->Clip());
    EXPECT_EQ(Music()->Clip()->Key(), "BGM_HallRoom");
    // The clip lasts 4 seconds, so only a looping source is still playing after 6. Going round
    // again records no new play, hence the single entry below.
    StepSeconds(6);  // longer than the clip
    EXPECT_TRUE(Music()->IsPlaying());
    std::vector<Entry> plays = Plays("BGM_HallRoom");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f) << "the play's own volume is not heard";

    m->StopBg();
    EXPECT_FALSE(Music()->IsPlaying());
    // The clip stays on the source after a stop, so continuing needs no new load and is recorded
    // as a second play.
    m->ContinueBGMusic();
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Plays("BGM_HallRoom").size(), 2u);

    m->PlayLoadingBg();
    Loaded({"BGM_Loading"});
    EXPECT_EQ(Music()->Clip()->Key(), "BGM_Loading");
    EXPECT_EQ(Plays("BGM_Loading").size(), 1u);
}

TEST_F(AudioSourceManagerTest, EffectsOverlapAtTheEffectVolumeFromOneLoad) {
    AudioSourceManager* m = M();
    m->OnEffectVChange(0.5f);
    m->PlayButtonAudioClip();
    m->PlayButtonAudioClip();  // same frame, same load
    m->PlayCoinAudioClip();
    Loaded({"Audio_Button", "Audio_Coin"});
    // Two clicks and one coin sound together on a single source. The clips last half a second, so
    // this count has to come soon after the load.
    EXPECT_EQ(Effect()->OneShotsPlaying(), 3);
    std::vector<Entry> clicks = Plays("Audio_Button");
    ASSERT_EQ(clicks.size(), 2u);
    for (const Entry& e : clicks) {
        EXPECT_TRUE(e.oneShot);
        EXPECT_FLOAT_EQ(e.volume, 0.5f);
    }
    // The same handle comes back even after the load has finished.
    EXPECT_EQ(m->factory.GetSingleResources("Audio_Button"),
              m->factory.GetSingleResources("Audio_Button"));

    // No clip plays nothing; a scaled play sets the source's volume to
    // scale x effect volume.
    m->PlayEffectMusic(engine::AudioClipPtr(), 0.1f);
    // A play at scale 0.1 would have left 0.1 x 0.5 = 0.05 here; without a clip the value is not
    // touched.
    EXPECT_FLOAT_EQ(m->mvRido, 0.5f);
    m->PlayEffectMusic(m->factory.GetSingleResources("Audio_CLickSpecial"), 0.5f);
    Loaded({"Audio_CLickSpecial"});
    // Scale 0.5 times effect volume 0.5 gives 0.25, which is also what the source and the recorded
    // play must show.
    EXPECT_FLOAT_EQ(m->mvRido, 0.25f);
    EXPECT_FLOAT_EQ(Effect()->Volume(), 0.25f);
    ASSERT_EQ(Plays("Audio_CLickSpecial").size(), 1u);
    EXPECT_FLOAT_EQ(Plays("Audio_CLickSpecial")[0].volume, 0.25f);

    m->StopEffectMusic();
    EXPECT_EQ(Effect()->OneShotsPlaying(), 0);
}

TEST_F(AudioSourceManagerTest, AMissingSoundIsSilentAndLoggedOnce) {
    AudioSourceManager* m = M();
    for (int i = 0; i < 3; ++i) {
        m->PlayAudioTips();  // "Audio_Tips" is not in the content
        StepFrames(1);
    }
    // A missing sound still gets a handle, and its load still finishes, so it can be waited for
    // like the others.
    Loaded({"Audio_Tips", "Audio_Button"});
    EXPECT_TRUE(Plays().empty());
    // Three plays and the wait above all asked for the missing key, yet only one line names it.
    EXPECT_EQ(log_.Count("Audio_Tips"), 1u);
    EXPECT_EQ(Effect()->OneShotsPlaying(), 0);
}

TEST_F(AudioSourceManagerTest, TheLoopSourcePlaysTheRollOnceAndLoopsOtherwise) {
    AudioSourceManager* m = M();
    m->OnMusicVChange(0.7f);
    m->PlayRollAudio();
    Loaded({"Audio_SignIn_Roll"});
    ASSERT_EQ(Plays("Audio_SignIn_Roll").size(), 1u);
    EXPECT_FALSE(Plays("Audio_SignIn_Roll")[0].loop);
    // The loop source follows the music volume, so the roll is heard at 0.7 and not at the effect
    // volume.
    EXPECT_FLOAT_EQ(Plays("Audio_SignIn_Roll")[0].volume, 0.7f);
    // The roll lasts half a second, so one second is past its end. The same wait further down
    // finds the looped play still running.
    StepSeconds(1);
    EXPECT_FALSE(Loop()->IsPlaying()) << "played once";

    m->PlayLoopMusic(m->factory.GetSingleResources("Audio_SignIn_Roll"));
    Loaded({"Audio_SignIn_Roll"});
    StepSeconds(1);
    EXPECT_TRUE(Loop()->IsPlaying());
    EXPECT_TRUE(Plays("Audio_SignIn_Roll").back().loop);
    m->StopLoopMusic();
    EXPECT_FALSE(Loop()->IsPlaying());
    EXPECT_FALSE(log_.Contains("停止音乐失败！"));
}

TEST_F(AudioSourceManagerTest, CountDownTicksEachSecondThenGoes) {
    AudioSourceManager* m = M();
    // With both clips loaded beforehand, loading time cannot shift the ticks checked below.
    Loaded({"Audio_CountDown", "Audio_CountDown_Go"});
    m->PlayAudioCountDown();
    // The times are steps added to each other, so the checks fall at 0.5, 1.5, 2.5 and 3.5
    // seconds. Each lies halfway between two sounds, where a frame more or less does not change
    // the result.
    const std::vector<std::pair<double, std::vector<std::string>>> checks = {
        {0.5, {"Audio_CountDown"}},
        {1.0, {"Audio_CountDown", "Audio_CountDown"}},
        {1.0, {"Audio_CountDown", "Audio_CountDown", "Audio_CountDown"}},
        {1.0, {"Audio_CountDown", "Audio_CountDown", "Audio_CountDown", "Audio_CountDown_Go"}},
    };
    for (size_t i = 0; i < checks.size(); ++i) {
        StepSeconds(checks[i].first);
        std::vector<std::string> got;
        for (const Entry& e : Plays()) got.push_back(e.clip);
        EXPECT_EQ(got, checks[i].second) << "check " << i;
    }
}

TEST_F(AudioSourceManagerTest, TheRecorderShowsEachSourceWithWhatItPlayed) {
    AudioSourceManager* m = M();
    m->SetMusicSound(0.3f, 0.9f);  // no save yet: the given volumes
    m->PlayHallRoomBg();
    m->PlayButtonAudioClip();
    Loaded({"BGM_HallRoom", "Audio_Button"});
    std::vector<Entry> plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    // The order in which the two loads finish is not relied on, so the plays are told apart by
    // clip and not by position.
    const Entry& music = plays[0].clip == "BGM_HallRoom" ? plays[0] : plays[1];
    const Entry& click = plays[0].clip == "BGM_HallRoom" ? plays[1] : plays[0];
    EXPECT_EQ(music.clip, "BGM_HallRoom");
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(music.oneShot);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
    EXPECT_EQ(click.clip, "Audio_Button");
    EXPECT_TRUE(click.oneShot);
    EXPECT_FLOAT_EQ(click.volume, 0.9f);
    // The sources sit on the same node and share its name, so only the id separates them.
    EXPECT_NE(music.sourceId, click.sourceId);
    EXPECT_EQ(music.source, "GameConfig");

    m->MuteAudio();
    // A mute reaches the recorder as a volume entry of 0 on the source that is playing, not as a
    // stop. Earlier entries of that source carry other volumes, so all entries are searched.
    bool musicMuted = false;
    for (const Entry& e : Recorder().Entries())
        if (e.kind == Entry::Kind::Volume && e.sourceId == music.sourceId && e.volume == 0)
            musicMuted = true;
    EXPECT_TRUE(musicMuted);
}

TEST_F(AudioSourceManagerTest, APlayWaitingOnALoadDiesWithTheManager) {
    // A caller may hold the handle beyond the manager's life.
    std::shared_ptr<engine::LoadHandle> held = M()->factory.GetSingleResources("Audio_Button");
    M()->PlayEffectMusic(held);
    M()->PlayAudioCountDown();
    // At this point one play waits on its load and a countdown has just begun. The held handle
    // lets the load finish after the manager is gone.
    AudioSourceManager::ReleaseInstance();
    ASSERT_TRUE(StepUntilDone(*held));
    // The countdown's last sound would come about 3 seconds after its start, so 4 seconds are
    // enough for a surviving step to show up.
    StepSeconds(4);
    EXPECT_TRUE(Plays().empty());
}

}  // namespace
