// The festival's tasks in small scenes of their own: the greetings wait for
// the level's common resources, the dyed rice counts an item beyond its five
// kinds toward the total only, and the ribbons cope with fewer ribbons than
// finds and with a task that ran out of time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TT/AT_IssueTask_HCDMB_TT.h"
#include "cities/TT/AT_IssueTask_ZZBX_TT.h"
#include "cities/TT/LevelSceneMananger_TT.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "level/chat/NormalChatModel.h"
#include "tests/level/tasks/OneGiverFixture.h"

namespace {

namespace sb = qvtest::scene;

// With `loads` false the level's common resources are missing.
class TTGreetingsLoadTest : public onegiver::OneGiverTest,
                            public ::testing::WithParamInterface<bool> {
protected:
    void WriteContent() override {
        // Leaving out the base call keeps the common content from being written, and that is what
        // makes the load fail. It takes effect because the city is loaded later, in the test body.
        if (GetParam()) OneGiverTest::WriteContent();
    }
    // The lines of the plain bubbles on show in the middle layer.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        engine::Node* layer = engine::Node::FindInScenes("Canvas_Game_World_200", true);
        // Only the direct children of the layer are looked at, and a missing layer gives an empty
        // list, the same result as no bubbles.
        for (int i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* n = layer->GetChild(i);
            auto* b = n->GetComponent<NormalChatModel>();
            if (b && n->ActiveInHierarchy() && b->txt_Content)
                out.push_back(b->txt_Content->GetText());
        }
        return out;
    }
};

TEST_P(TTGreetingsLoadTest, EveryItemGreetsOnceTheCommonResourcesLoadedAndNeverAfterAFailure) {
    const bool loads = GetParam();
    SetTexts({{1203, "你好"}});
    sb::Scene scene{
        sb::Obj("LevelMgr").With({sb::Comp("LevelSceneMananger_TT"), sb::Comp("ChatMananger")})};
    scene.Add(tasktest::BarAndBubbles(3))
        .Add(onegiver::GiverTask("AT_IssueTask_BHBD_TT", "AT_TaskItem", {"甲", "乙", "丙"}));
    LoadCity("TT", scene);
    ASSERT_TRUE(dynamic_cast<LevelSceneMananger_TT*>(Level()));
    StepSeconds(0.5);
    // The three items share one text, so the list needs three equal entries: a missing greeting or
    // a second one from the same item would change its length.
    EXPECT_EQ(Lines(), loads ? std::vector<std::string>(3, "你好") : std::vector<std::string>{});
    EXPECT_EQ(log_.Contains("关卡公共资源加载失败"), !loads);

    // Registered late, an action runs on a later frame, and never after a failure.
    int ran = 0;
    // The load has already succeeded or failed by now. Even after a success the action must not
    // run inside this call, so the count is read once before any frame passes.
    Level()->AddLevelCommomHandel([&ran] { ++ran; });
    EXPECT_EQ(ran, 0);
    StepFrames(2);
    EXPECT_EQ(ran, loads ? 1 : 0);
    // With the 0.5 s above this is well past the 3 s a greeting holds, counted from the load.
    StepSeconds(4);
    EXPECT_TRUE(Lines().empty()) << "the greetings hold 3 s";
}

INSTANTIATE_TEST_SUITE_P(TTLoads, TTGreetingsLoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "loaded" : "failed";
                         });

class TTDyedRiceTest : public onegiver::OneGiverTest {};

TEST_F(TTDyedRiceTest, ASixthItemCountsTowardTheTotalButForNoKind) {
    // Six entries make six items, one more than the five kinds the task keeps counts for.
    Load(onegiver::GiverTask("AT_IssueTask_HCDMB_TT", "AT_TaskItem", {"", "", "", "", "", ""}));
    auto* rice = dynamic_cast<AT_IssueTask_HCDMB_TT*>(task_);
    ASSERT_TRUE(rice);
    Tap(giver_);
    StepSeconds(0.5);
    ASSERT_TRUE(rice->isTaskTrigger);
    EXPECT_EQ(rice->setCount, 6);
    // A copy is taken before the find, because the task may rewrite its own string when something
    // is found.
    const std::string before = rice->triggerChatStr;
    // Index 5 lies just past the kinds 0 to 4. Finding it first shows that the extra item does not
    // shift the counts of those that follow.
    Tap(Item(5));
    StepSeconds(0.1);
    EXPECT_EQ(rice->nowCount, 1);
    EXPECT_EQ(rice->triggerChatStr, before) << "no kind rose";
    const std::vector<int> none{0, 0, 0, 0, 0};
    EXPECT_EQ((std::vector<int>{rice->zft, rice->hh, rice->fy, rice->hl, rice->lm}), none);
    for (int i = 0; i < 5; ++i) {
        // Checked before each tap. At i = 4 five items are found, the sixth and items 0 to 3, yet
        // the task must still be open because the total is 6.
        EXPECT_FALSE(rice->isTaskEnd) << i;
        Tap(Item(i));
        StepSeconds(0.1);
    }
    EXPECT_EQ((std::vector<int>{rice->zft, rice->hh, rice->fy, rice->hl, rice->lm}),
              (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(rice->nowCount, 6);
    EXPECT_TRUE(rice->isTaskEnd);
}

// Three ribbons to find (Item0..2), two to hang, one wrong ribbon (Item3).
class TTRibbonsSmallTest : public onegiver::OneGiverTest {
protected:
    void SetUp() override {
        OneGiverTest::SetUp();
        std::vector<sb::Obj> objects =
            onegiver::GiverTask("AT_IssueTask_ZZBX_TT", "AT_TaskItem_TT", {"", "", "", "旧的"},
                                sb::Members({{"ATelements", sb::Refs({11, 12, 13})},
                                             {"othertapes", sb::Refs({14})},
                                             {"tapes", sb::Refs({30, 31})}}));
        // Both start inactive, so a ribbon reads as hung only after a find has switched it on.
        objects.push_back(sb::Obj("Tape0").Id(30).Active(false));
        objects.push_back(sb::Obj("Tape1").Id(31).Active(false));
        Load(objects);
        ribbons_ = dynamic_cast<AT_IssueTask_ZZBX_TT*>(task_);
        ASSERT_TRUE(ribbons_);
        Tap(giver_);
        StepSeconds(0.5);
        ASSERT_TRUE(ribbons_->isTaskTrigger);
    }
    static bool Hung(int k) {
        engine::Node* n = engine::Node::FindInScenes("Tape" + std::to_string(k), true);
        // A ribbon that cannot be found counts as not hung.
        return n && n->ActiveSelf();
    }
    AT_IssueTask_ZZBX_TT* ribbons_ = nullptr;
};

TEST_F(TTRibbonsSmallTest, FindsBeyondTheRibbonsLeaveThemAsTheyAre) {
    // One row per find: the first hangs Tape0, the second Tape1, and the third has nothing left to
    // hang and must change neither.
    const std::vector<std::vector<bool>> hung = {{true, false}, {true, true}, {true, true}};
    for (int i = 0; i < 3; ++i) {
        Tap(Item(i));
        StepSeconds(0.1);
        EXPECT_EQ((std::vector<bool>{Hung(0), Hung(1)}), hung[static_cast<size_t>(i)]) << i;
    }
    // The index stops at 2, the number of ribbons to hang, although three were found. The task
    // still ends, because finds are what complete it.
    EXPECT_EQ(ribbons_->currentIdx, 2);
    EXPECT_TRUE(ribbons_->isTaskEnd);
    // A wrong ribbon would fail a running task. Here the task is already won, so the log must not
    // show the message of a failure by hand.
    Tap(Item(3));
    StepSeconds(0.1);
    EXPECT_EQ(log_.Count("手动使任务失败！"), 0u) << "a won task is not failed";
}

TEST_F(TTRibbonsSmallTest, AWrongRibbonAfterTheTimeRanOutFailsNothing) {
    ribbons_->TaskTimeOut();
    ASSERT_TRUE(ribbons_->IsTaskOver());
    Tap(Item(3));
    StepSeconds(0.1);
    // IsTaskOver() is true after the time-out while isOver stays false. The wrong ribbon must not
    // set it on a task that has already ended.
    EXPECT_FALSE(ribbons_->isOver);
    EXPECT_EQ(log_.Count("手动使任务失败！"), 0u);
}

}  // namespace
