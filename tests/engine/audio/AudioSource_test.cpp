/*
 * Exercises an audio source against a backend that makes no sound but records what it is told to
 * do. The tests check two things: the source's own view of what is still playing as frames pass,
 * and the recorder's list of entries. Clips come from the audio system's store, which looks them
 * up by key for sources, loaders and JSON fields alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/Fields.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using Kind = SilentAudioBackend::Entry::Kind;

// Registers a 2 second and a 0.5 second clip; the tests' frame steps are chosen to add up to these
// lengths exactly.
class AudioSourceTest : public qvtest::EngineTest {
protected:
    AudioSourceTest() {
        bgm = AudioSystem::Get().Clips().Add("BGM_HallRoom", 2.0f);
        click = AudioSystem::Get().Clips().Add("Audio_Button", 0.5f);
        source = Node::Create("GameConfig")->AddComponent<AudioSource>();
    }
    // Returns the recorder's list by reference, so each call shows what has been recorded up to
    // then.
    const std::vector<SilentAudioBackend::Entry>& Entries() {
        return AudioSystem::Get().Recorder()->Entries();
    }

    AudioClipPtr bgm, click;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipStopsPlayingAtItsLengthInRealTimeUnlessItLoops) {
    source->SetClip(click);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Time::SetTimeScale(0);  // game time stands still; sound runs on
    StepFrame(0.25);
    EXPECT_TRUE(source->IsPlaying());
    StepFrame(0.25);
    // 0.25 + 0.25 reaches the clip's 0.5 seconds exactly, and reaching the length already counts
    // as ended.
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Twenty lengths of the clip, which only a loop outlasts.
    StepFrame(10);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeLeft) {
    source->SetClip(bgm);
    source->Play();
    StepFrame(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    StepFrame(30);
    source->Resume();
    // Of 2 seconds 0.5 were played before the pause, leaving 1.5. The 30 paused seconds cost
    // nothing, so 1.25 still leaves 0.25 for the next step to use up.
    StepFrame(1.25);
    EXPECT_TRUE(source->IsPlaying());
    StepFrame(0.25);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheOwnClip) {
    source->SetClip(bgm);
    source->SetLoop(true);
    source->Play();
    source->PlayOnce(click);
    source->PlayOnce(click);
    EXPECT_EQ(source->OneShotsPlaying(), 2);
    StepFrame(0.25);
    source->PlayOnce(click);
    EXPECT_EQ(source->OneShotsPlaying(), 3);
    StepFrame(0.25);
    // The first two started at 0 and end at 0.5; the third started at 0.25 and lasts until 0.75.
    // Each one-shot keeps its own time.
    EXPECT_EQ(source->OneShotsPlaying(), 1);
    EXPECT_TRUE(source->IsPlaying());
    StepFrame(0.25);
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    EXPECT_TRUE(source->IsPlaying());

    source->PlayOnce(click);
    source->Stop();  // ends one-shots too
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheRecorderSeesWhatWouldBeHeard) {
    // Set before anything plays, yet recorded as the first entry: volume changes are reported even
    // for a quiet source.
    source->SetVolume(0.8f);
    source->SetClip(bgm);
    source->SetLoop(true);
    source->Play();
    source->PlayOnce(click, 0.5f);
    source->SetMuted(true);
    source->PlayOnce(click);
    source->SetMuted(false);
    source->SetVolume(3.0f);  // clamped
    source->Stop();

    struct Expected {
        Kind kind;
        std::string clip;
        float volume;
        bool loop, oneShot;
    };
    // One entry for each call above except SetClip and SetLoop, which record nothing by
    // themselves. A one-shot's volume is the source's times its own scale, 0.8 * 0.5 = 0.4. Muting
    // reports volume 0 but keeps the 0.8, which returns on unmuting, and a sound started while
    // muted is still recorded, at 0.
    const std::vector<Expected> expected = {
        {Kind::Volume, "", 0.8f, false, false},
        {Kind::Play, "BGM_HallRoom", 0.8f, true, false},
        {Kind::Play, "Audio_Button", 0.4f, false, true},
        {Kind::Volume, "", 0.0f, false, false},
        {Kind::Play, "Audio_Button", 0.0f, false, true},
        {Kind::Volume, "", 0.8f, false, false},
        {Kind::Volume, "", 1.0f, false, false},
        {Kind::Stop, "", 0.0f, false, false},
    };
    const auto& got = Entries();
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // count.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << i;
        EXPECT_EQ(got[i].clip, expected[i].clip) << i;
        EXPECT_FLOAT_EQ(got[i].volume, expected[i].volume) << i;
        EXPECT_EQ(got[i].loop, expected[i].loop) << i;
        EXPECT_EQ(got[i].oneShot, expected[i].oneShot) << i;
        EXPECT_EQ(got[i].source, "GameConfig") << i;
    }

    // Silence is not recorded: stopping, pausing or resuming nothing.
    AudioSystem::Get().Recorder()->Clear();
    // The source was already stopped above, so none of these calls has a sound to act on.
    source->Stop();
    source->Pause();
    source->Resume();
    EXPECT_TRUE(Entries().empty());
}

TEST_F(AudioSourceTest, AMissingClipIsSilentAndLoggedOncePerKey) {
    source->SetClipByKey("Audio_Nope");
    source->SetClipByKey("Audio_Nope");
    source->Play();
    source->PlayOnce(AudioSystem::Get().Clips().Find("Audio_Nope"));
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_TRUE(Entries().empty());
    // Three lookups of the same unknown key, two by SetClipByKey and one by Find, leave a single
    // log line.
    EXPECT_EQ(log_.Count("'Audio_Nope'"), 1u);

    // A loader fills in keys it knows, once.
    int loads = 0;
    // Asked only for keys the store does not hold; returning null means the loader does not know
    // the key either.
    AudioSystem::Get().Clips().SetLoader([&](std::string_view key) -> AudioClipPtr {
        ++loads;
        return key == "Audio_Coin" ? std::make_shared<AudioClip>("Audio_Coin", 1.0f) : nullptr;
    });
    EXPECT_EQ(AudioSystem::Get().Clips().Find("Audio_Coin")->Length(), 1.0f);
    // Compares pointers: both lookups must return the very same clip, kept from the first load.
    EXPECT_EQ(AudioSystem::Get().Clips().Find("Audio_Coin"),
              AudioSystem::Get().Clips().Find("Audio_Coin"));
    EXPECT_EQ(loads, 1);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
    source->SetClip(bgm);
    source->Play();
    source->GetNode()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Entries().back().kind, Kind::Stop);
    source->Play();
    source->PlayOnce(click);
    // Just the first Play and the Stop caused by deactivating the node; the two calls on the
    // disabled source add nothing but a log line.
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_TRUE(log_.Contains("disabled"));
}

// Its fields are clip pointers, but in JSON each is written as the clip's key, or null for no
// clip.
struct ClipHolder {
    AudioClipPtr clip_bg;
    AudioClipPtr JGGG;
    static void Describe(Fields<ClipHolder>& f) {
        f.Field("clip_bg", &ClipHolder::clip_bg);
        f.Field("JGGG", &ClipHolder::JGGG);
    }
};

TEST_F(AudioSourceTest, ClipFieldsAreAuthoredByKey) {
    ClipHolder h;
    ASSERT_TRUE(FromJson(R"({"clip_bg":"BGM_HallRoom","JGGG":null})", h).ok);
    // The key resolves through the audio system's store to the same object the fixture added, not
    // to a new clip of that name.
    EXPECT_EQ(h.clip_bg, bgm);
    EXPECT_EQ(h.JGGG, nullptr);
    EXPECT_EQ(ToJson(h), R"({"clip_bg":"BGM_HallRoom","JGGG":null})");
}

}  // namespace
