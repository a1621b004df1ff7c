/*
 * Checks how the level's pop-up manager creates, reuses and raises its pop-ups, and what it does
 * when one cannot be made. The fixture writes small templates into the temporary content folder
 * and points the manager's template fields at them. A first request builds the pop-up under the
 * manager's node, and a later one returns the same object as the last sibling. Sounds are checked
 * through the silent audio backend's record of plays.
 */
#include "level/LevelCommonEffectMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace {

namespace sb = qvtest::scene;
using levelhub::LevelHubTest;

// Builds a template whose root carries the component named by type, with the child objects main,
// zhezhao and mainObj under it.
std::string Popup(const std::string& type) {
    // The offset, the size and the scale of 2 are deliberately not neutral, so the layout test can
    // tell that the manager resets them.
    const engine::JsonValue rect = sb::Members({{"anchorMin", sb::List(0, 0)},
                                                {"anchorMax", sb::List(1, 1)},
                                                {"anchoredPosition", sb::List(30, 40)},
                                                {"sizeDelta", sb::List(-10, -10)}});
    return sb::Template(sb::Ui(type, {sb::Comp(type)}, rect)
                            .Scale(2, 2, 1)
                            .Children({sb::Obj("main"), sb::Obj("zhezhao"), sb::Obj("mainObj")}))
        .Dump();
}

class LevelCommonEffectMgrTest : public LevelHubTest {
protected:
    // The base SetUp calls this before it builds the content catalog, so the templates and the
    // sound have to be written here to be found.
    void WriteContent() override {
        LevelHubTest::WriteContent();
        for (const char* t : {"ChallangeFailTC", "GameAgainTC", "SucTellTC"})
            Put(std::string("resources/LevelCommonRes/") + t + ".json", Popup(t));
        Put("resources/LevelCommonRes/Empty.json", sb::Template(sb::Obj("Empty")).Dump());
        Put("audio/Audio_GameFail.wav", qvtest::Wav(0.25));
    }
    void SetUp() override {
        LevelHubTest::SetUp();
        engine::Node* layer = engine::Node::Create("Canvas_Level_TC");
        layer->AddComponent<engine::Canvas>();
        mgr_ = layer->AddComponent<LevelCommonEffectMgr>();
        mgr_->challangeFailTC_YJPref = "LevelCommonRes/ChallangeFailTC";
        mgr_->gameAgainTC_Pref = "LevelCommonRes/GameAgainTC";
        mgr_->sucTellTC_Pref = "LevelCommonRes/SucTellTC";
        // This template has no pop-up component, which gives the missing-component case. The
        // settlement template stays unset for the case without a path.
        mgr_->souInfoTC_Level_Pref = "LevelCommonRes/Empty";
    }
    // Counts the recorded Play entries for one clip and leaves out other kinds of entry.
    size_t Plays(std::string_view clip) {
        size_t n = 0;
        for (const auto& e : engine::AudioSystem::Get().Recorder()->Entries())
            if (e.kind == engine::SilentAudioBackend::Entry::Kind::Play && e.clip == clip) ++n;
        return n;
    }
    LevelCommonEffectMgr* mgr_ = nullptr;
};

TEST_F(LevelCommonEffectMgrTest,
       EachKindIsCreatedOnceFillingTheLayerAndLaterRequestsBringItToFront) {
    GameAgainTC* again = mgr_->GetGameAgainTC_YJTc();
    ASSERT_TRUE(again);
    engine::Node* obj = again->GetNode();
    EXPECT_EQ(obj->Parent(), mgr_->GetNode());
    auto* rect = obj->GetComponent<engine::UiRect>();
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{0, 0}));
    // With anchors at (0, 0) and (1, 1), a zero size delta makes the pop-up exactly as large as
    // its layer.
    EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{0, 0}));
    EXPECT_EQ(obj->LocalScale(), (engine::Vec3{1, 1, 1}));

    SucTellTC* tell = mgr_->GetSucTellTC();
    ASSERT_TRUE(tell);
    EXPECT_EQ(tell->GetNode()->SiblingIndex(), 1);
    EXPECT_EQ(mgr_->GetGameAgainTC_YJTc(), again);
    // The second request moves this pop-up from index 0 to 1, in front of the other; the child
    // count of 2 shows that no copy was made.
    EXPECT_EQ(obj->SiblingIndex(), 1);
    EXPECT_EQ(mgr_->GetNode()->ChildCount(), 2);
}

TEST_F(LevelCommonEffectMgrTest, TheFailureSoundIsPartOfEveryRequest) {
    ASSERT_TRUE(mgr_->GetChallangeFailTC_YJTc());
    ASSERT_TRUE(mgr_->GetChallangeFailTC_YJTc());
    auto h = AudioSourceManager::Instance()->factory.GetSingleResources("Audio_GameFail");
    ASSERT_TRUE(h);
    // The clip loads asynchronously, so the test waits for it and then steps two frames to let the
    // requested plays reach the recorder.
    StepUntilDone(*h);
    StepFrames(2);
    EXPECT_EQ(Plays("Audio_GameFail"), 2u);
}

TEST_F(LevelCommonEffectMgrTest, AMissingTemplateOrComponentGivesNullAndALogLine) {
    EXPECT_EQ(mgr_->GetSettlementResultTC_YJTc(), nullptr);  // no template set
    EXPECT_TRUE(log_.Contains("LevelCommonEffectMgr: 没有设置弹窗模板"));
    EXPECT_EQ(mgr_->GetSouInfoTC_LevelTC(), nullptr);  // the template lacks the card
    EXPECT_TRUE(log_.Contains("LevelCommonRes/Empty 上没有弹窗组件"));
    mgr_->sucTellTC_Pref = "LevelCommonRes/NoSuchPopup";
    // Emptying the kept reference makes the next request go through creation, where the changed
    // path is used.
    mgr_->sucTellTC_Obj.Reset();
    EXPECT_EQ(mgr_->GetSucTellTC(), nullptr);
    EXPECT_TRUE(log_.Contains("LevelCommonEffectMgr: 无法创建弹窗 LevelCommonRes/NoSuchPopup"));
}

}  // namespace
