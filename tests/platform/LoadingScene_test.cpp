/*
 * Drives scene switches through the "loading" scene and checks where they end up. The first three
 * tests run whole switches: LoadScene stores the target under "LoadName", frames are stepped until
 * "loading" is active, and then until the destination is. They cover the shared cover, the
 * fallback to the hall and the detour taken while the guide runs. The last test builds a loading
 * screen by hand with its processer disabled, so the tips can be watched over many cycles.
 */
#include "platform/LoadingScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/DataManager.h"
#include "engine/io/Preferences.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/startup/SceneLoadGaos.h"
#include "foundation/startup/SceneProcesser.h"
#include "foundation/startup/SceneTranslation.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

class LoadingSceneTest : public startuptest::StartupTest {
protected:
    engine::Text* HallText(const char* path) {
        engine::Node* n = Find(path);
        return n ? n->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(LoadingSceneTest, SwitchesThroughLoadingToTheTargetBehindTheCover) {
    DataManager* dm = MakeGameRoot()->GetComponent<DataManager>();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 1234;
    // The zero is the baseline: only with it does the later check for a time above 0 prove that
    // the switch wrote the stamp.
    ASSERT_EQ(dm->localSaveStruct.PlayerBasicDataAsset.time, 0);

    SceneTranslation::LoadScene("HallRoom");
    // Checked before any frame is stepped, so the name must be stored within the LoadScene call
    // itself.
    EXPECT_EQ(engine::Preferences::Instance().GetString("LoadName"), "HallRoom");
    StepFrames(1);
    EXPECT_EQ(ActiveScene(), "loading");
    EXPECT_GT(dm->localSaveStruct.PlayerBasicDataAsset.time, 0);  // stamped for the upload

    ASSERT_TRUE(StepUntilScene("HallRoom"));
    // The cover was shown for the switch and fades out over the new scene.
    SceneLoadGaos* cover = SceneLoadGaos::Current();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->GetNode()->GetScene(), E().Scenes().PersistentScene());
    StepSeconds(1);
    EXPECT_FLOAT_EQ(cover->_canvasGroup->Alpha(), 0);
    EXPECT_FALSE(cover->_canvasGroup->BlocksRaycasts());

    // The hall's bar shows the save's gold and stamina.
    ASSERT_TRUE(HallText("Canvas/PlayerInfo/Gold/txt_Gold"));
    EXPECT_EQ(HallText("Canvas/PlayerInfo/Gold/txt_Gold")->GetText(), "1234");
    EXPECT_EQ(HallText("Canvas/PlayerInfo/Stamina/txt_Count")->GetText(), "6/12");

    // A second switch reuses the one cover.
    SceneTranslation::LoadScene("HallRoom");
    // HallRoom is still active when the second switch is asked for. Waiting for HallRoom straight
    // away could be met by the old scene, so "loading" has to be seen first.
    ASSERT_TRUE(StepUntilScene("loading"));
    ASSERT_TRUE(StepUntilScene("HallRoom"));
    EXPECT_EQ(engine::FindObjectsOfType<SceneLoadGaos>().size(), 1u);
}

TEST_F(LoadingSceneTest, AnEmptyOrBrokenTargetFallsBackToTheHall) {
    MakeGameRoot();
    for (const char* target : {"  ", "NoSuchScene"}) {
        log_.Clear();
        SceneTranslation::LoadScene(target);
        ASSERT_TRUE(StepUntilScene("loading")) << target;
        ASSERT_TRUE(StepUntilScene("HallRoom")) << target;
        // Two blanks count as an empty name: no load is tried, so no failure is logged.
        // "NoSuchScene" is tried, logs the failure and then falls back. Both end in HallRoom, so
        // only the log tells the two routes apart.
        const bool broken = std::string(target) == "NoSuchScene";
        EXPECT_EQ(log_.Contains("Scene Load Failure"), broken) << target;
        EXPECT_TRUE(
            log_.Contains(broken ? "场景加载失败，改为加载HallRoom" : "LoadName为空，加载HallRoom"))
            << target;
    }
}

TEST_F(LoadingSceneTest, WhileTheGuideRunsTheFirstVisitGoesToTheFirstCity) {
    DataManager* dm = MakeGameRoot()->GetComponent<DataManager>();
    SceneProcesser::SetGuidePresenceSource([] { return true; });
    SceneTranslation::LoadScene("HallRoom");
    ASSERT_TRUE(StepUntilScene("DH"));

    // The guide source still answers true here, so this flag alone turns the same request from DH
    // to HallRoom.
    dm->localSaveStruct.NewGuideDataAsset.isEnterDHFirst = true;
    SceneTranslation::LoadScene("HallRoom");
    ASSERT_TRUE(StepUntilScene("loading"));
    ASSERT_TRUE(StepUntilScene("HallRoom"));
}

TEST_F(LoadingSceneTest, TipsTypeAtOnceThenChangeEveryCycleNeverTwiceInARow) {
    MakeGameRoot();
    LoadTexts();
    // A fixed seed makes the order of tips repeat from run to run, which the coverage check at the
    // end relies on.
    engine::Random::SetSeed(7);
    // A loading scene whose loader never follows its load, so it stays.
    engine::Node* n = engine::Node::Create("Loading");
    auto* processer = engine::Node::Create("Held")->AddComponent<SceneProcesser>();
    processer->SetEnabled(false);
    auto* text = engine::Node::Create("Tips", n)->AddComponent<engine::Text>();
    auto* scene = n->AddComponent<LoadingScene>();
    scene->_sceneProcesser = processer;
    scene->tipsTex = text;
    // Written directly, because SceneTranslation::LoadScene would start a real switch.
    engine::Preferences::Instance().SetString("LoadName", "HallRoom");

    StepFrames(1);
    ASSERT_EQ(scene->tipStrs.size(), 9u);
    const std::string first = "Tips: " + scene->tipStrs[scene->nowTipIndex];
    EXPECT_LT(text->GetText().size(), first.size());  // typing
    StepSeconds(0.75);
    EXPECT_EQ(text->GetText(), first);

    std::set<int> seen{scene->nowTipIndex};
    int last = scene->nowTipIndex;
    for (int cycle = 0; cycle < 60; ++cycle) {
        // One step of three seconds spans one tip cycle, so the index must differ after every
        // step. Sixty steps give the nine tips ample chances to turn up.
        StepSeconds(3);
        ASSERT_NE(scene->nowTipIndex, last) << cycle;
        last = scene->nowTipIndex;
        seen.insert(last);
    }
    EXPECT_EQ(seen.size(), 9u);  // the last tip included
    // One second is enough for the newest tip to finish typing, yet too short to reach the next
    // change.
    StepSeconds(1);
    EXPECT_EQ(text->GetText(), "Tips: " + scene->tipStrs[last]);
}

}  // namespace
