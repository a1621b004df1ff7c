// The real scene of the first city, built from content/scenes/DH.json with
// the level's common resources: the framework objects the guide's classes
// rely on are there and wired, and every task answers in its slot.
#include <gtest/gtest.h>

#include <string>

#include "cities/DH/ATMananger_DH.h"
#include "cities/DH/AT_IssueTask_SJ_DH.h"
#include "cities/DH/AT_IssueTask_TY_DH.h"
#include "cities/DH/AT_Task_0_FTPP_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"
#include "foundation/audio/AudioDataSource.h"
#include "guide/CollectElement_Newguide.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "tests/cities/DH/DHSceneFixture.h"

namespace {

using DHGuideSceneTest = dhscene::DHSceneTest;

// A wiring test: it reads the objects straight after the load and steps no frames itself, so it
// checks what the scene document sets up, not what play later changes.
TEST_F(DHGuideSceneTest, TheFrameworkObjectsAreThereAndWired) {
    const std::string text = ShippedScene();
    ASSERT_FALSE(text.empty());
    // Cleared just before the load, so the loop below judges only lines logged from here on. A
    // line naming something unknown, or something used twice, fails the test and is printed.
    log_.Clear();
    LoadCity("DH", text);
    for (const auto& line : log_.Lines())
        EXPECT_TRUE(line.text.find("unknown ") == std::string::npos &&
                    line.text.find("used twice") == std::string::npos)
            << line.text;

    // The cast gives null when the active level manager is of another type, so the assertion that
    // follows checks the type as well as the presence.
    auto* dh = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
    ASSERT_TRUE(dh);
    EXPECT_EQ(dh->levelID, 0);
    ATMananger_DH* tasks = dh->aTMananger_DH.Get();
    ASSERT_TRUE(tasks);
    EXPECT_EQ(dh->AtMgr(), tasks);
    // The position in the task manager and the task's own achievementID must agree for slots 0 to
    // 14, since tasks are reached by either number. ASSERT guards the dereference; EXPECT lets the
    // loop report further mismatches.
    for (int slot = 0; slot < 15; ++slot) {
        AT_TaskBase* task = tasks->BaseItem(slot);
        ASSERT_TRUE(task) << slot;
        EXPECT_EQ(task->achievementID, slot);
    }
    EXPECT_EQ(dh->ty_issueTask.Get(), tasks->BaseItem(6));
    EXPECT_EQ(dh->sj_issueTask.Get(), tasks->BaseItem(13));
    EXPECT_EQ(dh->ftpp_issueTask.Get(), tasks->BaseItem(0));
    ASSERT_TRUE(dh->tc_zhangPengComp);
    EXPECT_EQ(dh->tc_zhangPengComp->taskComp.Get(), dh->ty_issueTask.Get());
    ASSERT_EQ(dh->specials.size(), 7u);
    for (const auto& s : dh->specials) EXPECT_TRUE(s);
    EXPECT_TRUE(dh->ty_issueTask->eleContent_zhangpang1);
    EXPECT_TRUE(dh->AudioSource());
    EXPECT_TRUE(dh->ChatModelMidTran());
    EXPECT_TRUE(dh->ChatModelTopTran());

    // Every panel of the city opens by its gameID under the one panel manager.
    SceneGamePanelMananger* panels = dh->GamePanelMgr();
    ASSERT_TRUE(panels);
    // The panel manager is initialised by hand before the first open, as no frame has been stepped
    // in this body.
    panels->Init(false);
    dh->Click_OpenGamePanel(0);
    EXPECT_TRUE(panels->GetIsHaveTcOpen());
    EXPECT_TRUE(dh->isOpenTC_0);
}

// A started task is recognised by its finishElement having isInit set. Five frames must pass
// first, because the start happens in the level's set-up and not during the load.
TEST_F(DHGuideSceneTest, WithoutAGuideEverySlotStartsOnEntry) {
    LoadCity("DH", ShippedScene());
    auto* dh = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
    ASSERT_TRUE(dh);
    StepFrames(5);  // the common resources load, then the level's set-up runs
    for (int slot = 0; slot < 15; ++slot) {
        AT_TaskBase* task = dh->aTMananger_DH->BaseItem(slot);
        ASSERT_TRUE(task);
        ASSERT_TRUE(task->finishElement) << slot;
        EXPECT_TRUE(task->finishElement->isInit) << slot;
    }
}

}  // namespace

namespace {

// The taps a player (or a script) makes to win the guide's tasks.
class DHGuideScenePlayTest : public DHGuideSceneTest {
protected:
    // A failed ASSERT inside LoadShippedDH returns only from that helper. The check of dh_ here is
    // a fatal failure in SetUp itself, after which gtest skips the test body, so the tests can use
    // dh_ without a check.
    void SetUp() override {
        DHGuideSceneTest::SetUp();
        LoadShippedDH();
        dh_ = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
        ASSERT_TRUE(dh_);
    }
    // FindActive makes a tap on a hidden element fail, as it would for a player. The click is then
    // sent straight to the component, without a pointer position. A failed ASSERT leaves only this
    // helper, so the calling test carries on.
    static void TapNode(const std::string& path) {
        engine::Node* n = engine::Node::FindActive(path);
        ASSERT_TRUE(n) << path;
        auto* content = n->GetComponent<ElementContent>();
        ASSERT_TRUE(content) << path;
        content->Click(false);
    }
    LevelSceneMananger_DH* dh_ = nullptr;
};

// The order matters: the giver of slot 6 is tapped first, then the tent entry opens panel 0, and
// only then can the button inside the panel end the task.
TEST_F(DHGuideScenePlayTest, TheFirstTentTaskIsWonByTaps) {
    TapNode("giver_6/main/content");
    StepSeconds(0.5);
    TapNode("tent1/main/content");
    StepSeconds(0.5);
    EXPECT_TRUE(dh_->isOpenTC_0);
    engine::Node* panel =
        engine::Node::FindActive("Canvas_Panels/SceneGamePanelMananger/TC_Game1_ZhangPeng1_DH");
    ASSERT_TRUE(panel);
    Press(panel, "main/btn_TongYin");
    EXPECT_TRUE(dh_->ty_issueTask->isTaskEnd);
}

TEST_F(DHGuideScenePlayTest, TheFlyingScarvesAreCaughtByTaps) {
    TapNode("giver_13/main/content");
    StepSeconds(0.5);
    // The three scarves are tapped with no time stepped between them, and the end of the task is
    // expected at once after the third.
    for (int i = 0; i < 3; ++i) TapNode("item_13_" + std::to_string(i) + "/main/content");
    EXPECT_TRUE(dh_->sj_issueTask->isTaskEnd);
}

TEST_F(DHGuideScenePlayTest, TheSlotZeroTaskIsWonByTaps) {
    TapNode("giver_0/main/content");
    StepSeconds(0.5);
    TapNode("item_0_0/main/content");
    TapNode("item_0_1/main/content");
    EXPECT_TRUE(dh_->ftpp_issueTask->isTaskEnd);
}

}  // namespace
