/*
 * Checks how a place's sound component turns its clip fields into a lookup by name. A subclass
 * lists its fields in a static table, which serves both the field description and the visit made
 * during Init. Init gathers the clips that are set, and GetClip then answers by field name,
 * logging a name it does not have.
 */
#include "foundation/audio/AudioDataSource.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "tests/support/TestEngine.h"

namespace {

// A place's sound class as a city declares one: two clips beside the music.
class TestPlaceAudio : public AudioDataSource {
public:
    static void Describe(engine::Fields<TestPlaceAudio>& f) { DescribeClips(f, kClips); }

    engine::AudioClipPtr JCP;
    engine::AudioClipPtr JGGG;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip field needs a row here as well; without one, neither the description nor the
    // lookup would know of it.
    static constexpr AudioClipFieldOf<TestPlaceAudio> kClips[] = {
        {"JCP", &TestPlaceAudio::JCP},
        {"JGGG", &TestPlaceAudio::JGGG},
    };
};

class AudioDataSourceTest : public qvtest::EngineTest {
protected:
    AudioDataSourceTest() = default;
};

TEST_F(AudioDataSourceTest, InitFindsTheSetClipsByFieldName) {
    auto& clips = engine::AudioSystem::Get().Clips();
    engine::AudioClipPtr bg = clips.Add("BGM_CQ", 30);
    // The asset name differs from the field name on purpose, because the lookup below goes by the
    // field name JCP.
    engine::AudioClipPtr jcp = clips.Add("CQ_JCP", 1);
    auto* audio = engine::Node::Create("Audio")->AddComponent<TestPlaceAudio>();
    // Clips are assigned before Init, which is when the dictionary is filled.
    audio->clip_bg = bg;
    audio->JCP = jcp;
    EXPECT_TRUE(audio->clipDic.empty());
    audio->Init();

    EXPECT_EQ(audio->clipDic.size(), 2u) << "the unset JGGG is left out";
    EXPECT_EQ(audio->GetClip("clip_bg"), bg);
    EXPECT_EQ(audio->GetClip("JCP"), jcp);
    // Checked before the failing lookup, which writes this same message.
    EXPECT_FALSE(log_.Contains("没有找到对应音效"));
    EXPECT_EQ(audio->GetClip("JGGG"), nullptr);
    EXPECT_TRUE(log_.Contains("没有找到对应音效 name：JGGG"));

    // A place without a subclass has its background music alone.
    auto* plain = engine::Node::Create("Plain")->AddComponent<AudioDataSource>();
    plain->Init();
    EXPECT_TRUE(plain->clipDic.empty());
    // An unset background clip is left out like any other, so even this name gives null.
    EXPECT_EQ(plain->GetClip("clip_bg"), nullptr);
}

}  // namespace
