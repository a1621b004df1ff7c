// Anhui's level and task managers: the countdown rule while the tapping
// task runs, and the load-time hooks that show what the souvenir flags
// unlock (the quiz giver, slot 1's place, the hidden brush holders, slot
// 13's trigger kept hidden until a mine win).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cities/AH/AT_IssueTask_HM_AH.h"
#include "cities/AH/LevelSceneMananger_AH.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/cities/AH/AHSceneFixture.h"

namespace {

class AHHooks : public ahscene::AHSceneTest {
protected:
    // The cast gives null when the level was built with another manager class, so the first test
    // asserts on it before using it.
    LevelSceneMananger_AH* Manager() {
        return dynamic_cast<LevelSceneMananger_AH*>(LevelSceneMananger::Instance());
    }
};

TEST_F(AHHooks, ACountdownEndsTheGameOnlyWhileTheTappingTaskRuns) {
    Visit();
    ASSERT_TRUE(Manager());
    EXPECT_FALSE(Manager()->JuageIsGameOver()) << "slot 3 not given";
    // A running task alone is not enough: with slot 2 in the bar the answer stays false, and only
    // slot 3 turns it to true.
    Ask(2);  // another task runs: the usual offer
    EXPECT_FALSE(Manager()->JuageIsGameOver());
    Ask(3);
    EXPECT_TRUE(Manager()->JuageIsGameOver()) << "slot 3 in a bar slot";
}

TEST_F(AHHooks, AnotherCountdownRunningOutWhileTheTappingRunsFailsAtOnce) {
    Visit();
    // Slot 2 gets the short countdown while slot 3 keeps its own, so the one that runs out is not
    // the tapping task's. Nothing refuses an offer here: the failure has to be reported without
    // one.
    TaskAt<AT_TaskBase>(2)->finishTime = 2;
    Ask(3);
    Ask(2);
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("游戏结束直接失败!"); }, 5));
    StepSeconds(1);
    EXPECT_TRUE(FailReported(2)) << "no extra-time offer";
}

// One set of finished slots and what the scene must show when it is loaded with them.
struct HookCase {
    std::vector<int> finished;
    bool quizGiver;  // giver_0 stands (else talker_0)
    bool sequence;   // slot 1's place shows
};

TEST_F(AHHooks, TheHooksShowWhatTheFlagsUnlock) {
    // The row {1, 2, 3} shows that three of the four slots are not enough for the quiz giver, and
    // {10} that slot 1's place depends on slot 10 alone.
    const HookCase cases[] = {
        {{}, false, false},
        {{1, 2, 3}, false, false},
        {{10}, false, true},
        {{1, 2, 3, 4}, true, false},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, true, true},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.finished));
        Finished({});
        // The flags go into the level data before LoadShipped, because the hooks read them while
        // the scene loads.
        for (int slot : c.finished)
            data_->BaseIDGetLevelData(ahscene::kCityID)->souvenirIsGet.at(slot) = true;
        LoadShipped();
        EXPECT_EQ(ShownAt("giver_0"), c.quizGiver);
        EXPECT_EQ(ShownAt("talker_0"), !c.quizGiver);
        if (!c.quizGiver) {
            EXPECT_EQ(Get<ChatElement>("talker_0")->chatStr, Text(3300));
        }
        EXPECT_EQ(ShownAt("xz_1"), c.sequence);
        EXPECT_FALSE(ShownAt("item_7_0")) << "the holders show by chance taps only";
        EXPECT_FALSE(ShownAt("table_13/main/content")) << "slot 13's trigger waits for a mine win";
        EXPECT_TRUE(TapOn("hill_11")) << "the mine grid is played in every visit";
    }
}

TEST_F(AHHooks, TheTappingGiverShowsItsCutLineAlone) {
    // The forty characters are cut into lines of 10, 12, 10 and 8. An empty second argument adds
    // nothing, not even a space, while "1/2" below follows the text after one space.
    EXPECT_EQ(
        AT_IssueTask_HM_AH::StrCutLine(
            "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", ""),
        "一二三四五六七八九十\n一二三四五六七八九十一二\n三四五六七八九十一二\n三四五六七八九十");
    EXPECT_EQ(AT_IssueTask_HM_AH::StrCutLine("短句", "1/2"), "短句 1/2");
}

}  // namespace

namespace {

TEST_F(AHHooks, AHookedSlotOfAnotherClassIsLoggedAndSkipped) {
    Visit();
    ATBaseMananger* tasks = Tasks();
    // Puts slot 2's plain find where the hook expects the brush holder task. InitTask then runs
    // the hooks again, and the mismatch must be logged without touching the find's items.
    tasks->baseItems[7] = tasks->baseItems[2];
    tasks->InitTask();
    EXPECT_TRUE(log_.Contains("安徽任务槽7不是预期的任务类型，跳过加载钩子"));
    EXPECT_TRUE(ShownAt(Item(2, 0))) << "the plain find's items left alone";
}

}  // namespace
