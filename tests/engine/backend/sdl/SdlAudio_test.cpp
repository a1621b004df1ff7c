#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioSourceRef;
using engine::SdlAudioBackend;
using engine::SoundStart;

using qvtest::Le16;
using qvtest::Le32;

// A PCM WAV of `ms` milliseconds of a quiet square wave.
std::string Wav(int ms, int rate = 44100, int channels = 2, int bits = 16) {
    const uint32_t frames = static_cast<uint32_t>(rate) * static_cast<uint32_t>(ms) / 1000;
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    std::string data(frames * block, '\0');
    const int16_t level = 2000;
    for (uint32_t f = 0; f < frames; ++f) {
        const bool high = (f / 50) % 2 == 0;
        for (uint32_t b = 0; b < block; b += static_cast<uint32_t>(bits / 8)) {
            char* at = &data[f * block + b];
            if (bits == 8) {
                at[0] = static_cast<char>(high ? 0x90 : 0x70);
            } else {
                const auto v = static_cast<uint16_t>(high ? level : -level);
                at[0] = static_cast<char>(v);
                at[1] = static_cast<char>(v >> 8);
            }
        }
    }
    std::string s = "RIFF" + Le32(36 + static_cast<uint32_t>(data.size())) + "WAVE";
    s += "fmt " + Le32(16) + Le16(1) + Le16(static_cast<uint16_t>(channels)) +
         Le32(static_cast<uint32_t>(rate)) + Le32(static_cast<uint32_t>(rate) * block) +
         Le16(static_cast<uint16_t>(block)) + Le16(static_cast<uint16_t>(bits));
    return s + "data" + Le32(static_cast<uint32_t>(data.size())) + data;
}

// Makes SDL pick the dummy driver when run outside ctest too; ctest's own
// setting wins.
void PreferDummyDriver() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferDummyDriver();
        // Long enough that no sound a test expects playing ends on a slow
        // machine; only the mixer's thread moves them on.
        Put("Long", Wav(30000));
        Put("Other", Wav(20000));
        backend_ = Open();
        if (!backend_)
            GTEST_SKIP() << "no audio device opens here (SDL_AUDIODRIVER=dummy did not open)";
    }

    std::unique_ptr<SdlAudioBackend> Open() {
        return SdlAudioBackend::Open([this](const std::string& key) {
            ++reads_[key];
            auto it = files_.find(key);
            return it == files_.end() ? nullptr : it->second;
        });
    }
    void Put(const std::string& key, std::string bytes) {
        files_[key] = std::make_shared<const std::string>(std::move(bytes));
    }
    engine::AudioClipPtr Clip(const std::string& key) {
        return std::make_shared<const AudioClip>(key, 1.0f);
    }
    // An own sound (or a one-shot with its scale) of source `id`.
    void Play(uint64_t id, const std::string& key, float volume = 1, bool loop = false) {
        SoundStart s;
        s.source = {id, "src"};
        s.clip = Clip(key);
        s.volume = volume;
        s.loop = loop;
        backend_->Start(s);
    }
    void PlayOnce(uint64_t id, const std::string& key, float volume = 1, float scale = 1) {
        SoundStart s;
        s.source = {id, "src"};
        s.clip = Clip(key);
        s.volume = volume;
        s.scale = scale;
        s.oneShot = true;
        backend_->Start(s);
    }
    AudioSourceRef Ref(uint64_t id) { return {id, "src"}; }
    std::vector<SdlAudioBackend::ChannelState> Channels(uint64_t id) {
        return backend_->Channels(id);
    }
    std::vector<int> Volumes(uint64_t id) {
        std::vector<int> v;
        for (auto& c : Channels(id)) v.push_back(c.volume);
        return v;
    }
    // Waits on the mixer's own thread for `done`, in short steps; the bound
    // only keeps a broken build from hanging.
    template <class F>
    bool WaitFor(F done, int maxMs = 10000) {
        for (int t = 0; t < maxMs && !done(); t += 5) SDL_Delay(5);
        return done();
    }

    qvtest::LogCapture log_;
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    std::map<std::string, int> reads_;
    std::unique_ptr<SdlAudioBackend> backend_;
};

TEST_F(SdlAudioTest, OwnSoundIsReplacedOnItsChannelAndClipsDecodeOnce) {
    Play(1, "Long", 1, true);
    auto first = Channels(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].oneShot);

    Play(1, "Other");
    auto second = Channels(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].channel, first[0].channel);

    Play(1, "Long");
    Play(2, "Long");
    EXPECT_EQ(Channels(1).size(), 1u);
    EXPECT_EQ(Channels(2).size(), 1u);
    EXPECT_NE(Channels(2)[0].channel, Channels(1)[0].channel);
    EXPECT_EQ(backend_->CachedClips(), 2u);
    EXPECT_EQ(reads_["Long"], 1);
    EXPECT_EQ(reads_["Other"], 1);
}

TEST_F(SdlAudioTest, OneShotsPlayOverTheOwnSoundAndStopEndsThemAll) {
    Play(1, "Long", 1, true);
    PlayOnce(1, "Other");
    PlayOnce(1, "Other");
    Play(2, "Long");
    auto chans = Channels(1);
    ASSERT_EQ(chans.size(), 3u);
    EXPECT_FALSE(chans[0].oneShot);
    EXPECT_TRUE(chans[1].oneShot);
    EXPECT_TRUE(chans[2].oneShot);

    Play(1, "Other");  // replacing the own sound leaves the one-shots
    EXPECT_EQ(Channels(1).size(), 3u);

    backend_->Stop(Ref(1));
    EXPECT_TRUE(Channels(1).empty());
    EXPECT_EQ(Channels(2).size(), 1u);

    // A stopped source starts afresh.
    Play(1, "Long");
    EXPECT_EQ(Channels(1).size(), 1u);
}

TEST_F(SdlAudioTest, PauseAndResumeHoldEverySoundOfTheSourceOnly) {
    Play(1, "Long", 1, true);
    PlayOnce(1, "Other");
    Play(2, "Long");
    backend_->Pause(Ref(1));
    for (auto& c : Channels(1)) EXPECT_TRUE(c.paused) << c.channel;
    EXPECT_EQ(Channels(1).size(), 2u);  // held, not freed
    EXPECT_FALSE(Channels(2)[0].paused);

    // Paused channels are not handed to another sound.
    PlayOnce(3, "Other");
    for (auto& c : Channels(1)) EXPECT_NE(c.channel, Channels(3)[0].channel);

    backend_->Resume(Ref(1));
    for (auto& c : Channels(1)) EXPECT_FALSE(c.paused) << c.channel;

    // Stopped while paused, a source's next sound is heard.
    backend_->Pause(Ref(1));
    backend_->Stop(Ref(1));
    Play(1, "Other");
    ASSERT_EQ(Channels(1).size(), 1u);
    EXPECT_FALSE(Channels(1)[0].paused);
}

// SDL_mixer marks a pause with the tick count, which reads 0 in the first
// millisecond after SDL starts: a short loop paused at once hits that on
// most runs here.
TEST_F(SdlAudioTest, APauseRightAfterTheDeviceOpensHolds) {
    backend_.reset();
    SDL_Quit();  // the tick count starts again, as in a fresh process
    Put("Tiny", Wav(5));
    backend_ = Open();
    ASSERT_NE(backend_, nullptr);
    Play(1, "Tiny", 1, true);  // a loop never ends by itself
    backend_->Pause(Ref(1));
    ASSERT_EQ(Channels(1).size(), 1u);
    EXPECT_TRUE(Channels(1)[0].paused);
}

TEST_F(SdlAudioTest, VolumesMapToTheMixerAndOneShotsKeepTheirScale) {
    Play(1, "Long", 0.5f, true);
    PlayOnce(1, "Other", 0.25f, 0.5f);
    EXPECT_EQ(Volumes(1), (std::vector<int>{64, 32}));

    backend_->SetVolume(Ref(1), 1);
    EXPECT_EQ(Volumes(1), (std::vector<int>{128, 64}));
    backend_->SetVolume(Ref(1), 0);
    EXPECT_EQ(Volumes(1), (std::vector<int>{0, 0}));

    // A one-shot louder than its source is held at full volume.
    PlayOnce(2, "Other", 1, 2);
    backend_->SetVolume(Ref(2), 0.75f);
    EXPECT_EQ(Volumes(2), (std::vector<int>{128}));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [volume, mixer] : std::vector<std::pair<float, int>>{
             {1.5f, 128}, {-1, 0}, {nan, 0}, {0.001f, 0}, {0.999f, 128}}) {
        Play(3, "Long", volume);
        EXPECT_EQ(Volumes(3), (std::vector<int>{mixer})) << volume;
    }
}

TEST_F(SdlAudioTest, ClipsThatCannotBeHadAreSilentAndLoggedOnce) {
    Put("Empty", "");
    Put("Garbage", std::string(4000, '\x5a'));
    Put("Truncated", Wav(100).substr(0, 30));
    std::string notPcm = Wav(100);
    notPcm[20] = 0x34;  // format tag 0x1234: no decoder knows it
    notPcm[21] = 0x12;
    Put("NotPcm", notPcm);
    for (const char* key : {"Missing", "Empty", "Garbage", "Truncated", "NotPcm"}) {
        SCOPED_TRACE(key);
        log_.Clear();
        Play(1, "Long", 1, true);
        ASSERT_EQ(Channels(1).size(), 1u);
        Play(1, key);  // the own sound is replaced by silence, not kept
        PlayOnce(1, key);
        Play(1, key);
        EXPECT_TRUE(Channels(1).empty());
        EXPECT_EQ(reads_[key], 1);
        EXPECT_EQ(log_.Count(std::string("'") + key + "'"), 1u);
    }
    EXPECT_EQ(backend_->CachedClips(), 1u);
}

TEST_F(SdlAudioTest, CommonWavFormatsDecode) {
    struct Case {
        const char* key;
        int rate, channels, bits;
    };
    for (Case c : std::vector<Case>{
             {"Stereo44", 44100, 2, 16}, {"Mono8k", 8000, 1, 16}, {"Mono22k8bit", 22050, 1, 8}}) {
        Put(c.key, Wav(200, c.rate, c.channels, c.bits));
        PlayOnce(7, c.key);
    }
    EXPECT_EQ(Channels(7).size(), 3u);
    EXPECT_FALSE(log_.Contains("could not"));
}

// Counted on the mixer's thread as each sound ends (or is halted).
std::atomic<int> g_finished{0};
void SDLCALL CountFinished(int) {
    ++g_finished;
}

TEST_F(SdlAudioTest, SoundsEndOnTheirOwnAndLoopsPlayOn) {
    Put("Blip", Wav(20));
    g_finished = 0;
    Mix_ChannelFinished(CountFinished);
    // The clip may end before the next line runs: only the mixer's count of
    // ended sounds tells, not what is still playing.
    Play(1, "Blip", 1, true);
    PlayOnce(1, "Blip");
    Play(2, "Blip");
    EXPECT_TRUE(WaitFor([&] { return g_finished == 2; }));
    SDL_Delay(50);  // a few more lengths of the clip
    EXPECT_EQ(g_finished, 2);
    Mix_ChannelFinished(nullptr);
    auto left = Channels(1);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0].oneShot);  // the loop plays on
    EXPECT_TRUE(Channels(2).empty());

    // Ended sounds give their channels back rather than growing the mixer.
    const int allocated = backend_->AllocatedChannels();
    for (int i = 0; i < 3; ++i) PlayOnce(3, "Long");
    EXPECT_EQ(backend_->AllocatedChannels(), allocated);
}

TEST_F(SdlAudioTest, ChannelsGrowAsNeededUpToTheLimit) {
    const int start = backend_->AllocatedChannels();
    for (int i = 0; i < start + 4; ++i) PlayOnce(1, "Long");
    EXPECT_EQ(static_cast<int>(Channels(1).size()), start + 4);
    EXPECT_GT(backend_->AllocatedChannels(), start);

    for (int i = 0; i < SdlAudioBackend::kMaxChannels; ++i) PlayOnce(2, "Long");
    EXPECT_EQ(backend_->AllocatedChannels(), SdlAudioBackend::kMaxChannels);
    EXPECT_EQ(static_cast<int>(Channels(1).size() + Channels(2).size()),
              SdlAudioBackend::kMaxChannels);
    EXPECT_EQ(log_.Count("mixer channels are busy"), 1u);

    // A stopped source frees its channels for the next sounds.
    backend_->Stop(Ref(1));
    Play(3, "Other");
    EXPECT_EQ(Channels(3).size(), 1u);
}

TEST_F(SdlAudioTest, OneBackendHoldsTheDeviceAndClosingFreesIt) {
    Play(1, "Long", 1, true);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(log_.Contains("already held"));

    backend_.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    backend_ = Open();
    ASSERT_NE(backend_, nullptr);
    EXPECT_TRUE(Channels(1).empty());
    EXPECT_EQ(backend_->CachedClips(), 0u);
}

TEST(SdlAudioOpenTest, NoDeviceGivesNullAndALogLine) {
    const char* was = SDL_getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    qvtest::LogCapture log;
    auto backend = SdlAudioBackend::Open(nullptr);
    if (saved)
        SDL_setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(backend, nullptr);
    EXPECT_TRUE(log.Contains("no audio device"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

class SdlAudioContentTest : public qvtest::ContentTest {};

TEST_F(SdlAudioContentTest, FromContentGivesAnAudioAssetsFileAndNothingElse) {
    const std::string wav = Wav(50);
    Put("audio/click.wav", wav);
    Put("text/credits.txt", "thanks");
    qvtest::BuildCatalog(root_);
    ASSERT_TRUE(Ready());

    SdlAudioBackend::ClipBytes bytes = SdlAudioBackend::FromContent();
    auto click = bytes("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(*click, wav);
    EXPECT_EQ(bytes("credits"), nullptr);
    EXPECT_EQ(bytes("nope"), nullptr);
}

}  // namespace
