// Lhasa's puzzle and find tasks: the windows, the words, the lights, the
// ordered items, the musk deer, the vanishing rugs, and the tents' doors.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cities/LS/AT_Base_XiZangBiYanHu.h"
#include "cities/LS/AT_Issue_GaWuHe.h"
#include "cities/LS/AT_Issue_SheXiang.h"
#include "cities/LS/AT_Issue_TianZhu.h"
#include "cities/LS/AT_Issue_ZhaNangPuLu.h"
#include "cities/LS/AT_Issue_ZhuoMaDao.h"
#include "cities/LS/OpenDoor_TS_LS.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "tests/cities/LS/LSSceneFixture.h"

namespace {

// Checks the picture deal and the word shuffle directly over many seeds, then plays the shipped
// scene's tasks by taps. Each scene test asks a task through its giver, reads the task's live
// state to work out which object to tap, and steps time so that bubbles, moves and delays can run.
// The order of taps and steps matters, because some tasks refuse or reinterpret a tap made too
// early. The door test follows the same pattern without a giver.
TEST(LSPuzzleRules, EachStepShowsItsPictureAndTwoDecoysNeverThePictureZero) {
    // Four is the smallest count that leaves two decoys at each step: with n = 4 and k = 1,
    // barring 1 and 0 leaves just 2 and 3.
    for (int n : {4, 5, 8})
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            engine::RandomGenerator rng(seed);
            for (int k = 0; k < n; ++k) {
                const std::vector<int> shown = AT_Base_XiZangBiYanHu::Pictures(k, n, rng);
                ASSERT_EQ(shown.size(), 3u);
                EXPECT_EQ(std::count(shown.begin(), shown.end(), k), 1) << n << "/" << k;
                EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 3u);
                for (int p : shown) {
                    EXPECT_TRUE(p >= 0 && p < n);
                    if (p != k) EXPECT_NE(p, 0) << "picture 0 is never a decoy";
                }
            }
        }
}

TEST(LSPuzzleRules, TheWordsShuffleLeavesNoWordInItsOwnSlot) {
    // Starts at two words, since a single word has no other slot to go to.
    for (int n = 2; n <= 8; ++n)
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::RandomGenerator rng(seed);
            std::vector<int> list(n);
            for (int i = 0; i < n; ++i) list[i] = i;
            AT_Issue_GaWuHe::ChangeOfPosition(list, rng);
            // Sorting a copy proves that no word was lost or doubled: a permutation of 0 to n-1
            // sorts back to exactly that run.
            std::vector<int> sorted = list;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < n; ++i) {
                EXPECT_NE(list[i], i) << n << " words, seed " << seed;
                EXPECT_EQ(sorted[i], i) << "a permutation";
            }
            // A pair has one arrangement with both words out of place, so the result is the same
            // for each seed.
            if (n == 2) EXPECT_EQ(list, (std::vector<int>{1, 0}));
        }
}

class LSPuzzlesTest : public lsscene::LSSceneTest {
protected:
    void SetUp() override {
        // The override hides the base SetUp, so it has to be called here before the scene is
        // loaded.
        LSSceneTest::SetUp();
        Finished({});
        LoadShipped();
    }
    // Strips line breaks so that a search for a phrase matches wherever the chat text was wrapped.
    // The string is taken by value, so the task's own text keeps its breaks.
    static std::string Flat(std::string s) {
        std::erase(s, '\n');
        return s;
    }
};

// ---- the windows (slot 4) ------------------------------------------------------------------

TEST_F(LSPuzzlesTest, TheWindowsWantThePicturesInOrderAndAWrongTapStartsOver) {
    auto* task = Get<AT_Base_XiZangBiYanHu>("task_4");
    ASSERT_TRUE(task);
    Ask(4, 0.5);
    // Finds the window that holds the picture for the current step, or -1 if none does. It reads
    // clickIdx on each call, so it has to be called again after each tap.
    auto right = [&] {
        for (int w = 0; w < 3; ++w)
            if (task->windowOfColors[w] == task->clickIdx) return w;
        return -1;
    };
    // The next window round, so a right window 2 gives window 0. The three pictures differ, so
    // this one cannot match the step as well.
    auto wrong = [&] { return (right() + 1) % 3; };
    ASSERT_TRUE(TapOn("window_4_" + std::to_string(right())));
    EXPECT_FALSE(task->isCanClick) << "no tap until the bubble has ended";
    ASSERT_TRUE(StepUntil([&] { return task->isCanClick; }, 3));
    StepSeconds(0.6);
    EXPECT_EQ(task->clickIdx, 1);
    EXPECT_TRUE(ShownAt("lines_4/line_4_0"));
    EXPECT_NEAR(At(Giver(4))->LocalPosition().x, task->positions[1].x, 1e-3);
    // The wrong tap is made at step 1 rather than step 0, so that the return to step 0, the
    // giver's move back and the hidden line can all be seen.
    ASSERT_TRUE(TapOn("window_4_" + std::to_string(wrong())));
    ASSERT_TRUE(StepUntil([&] { return task->isCanClick; }, 3));
    EXPECT_EQ(task->clickIdx, 0) << "a wrong tap starts over";
    EXPECT_NEAR(At(Giver(4))->LocalPosition().x, task->positions[0].x, 1e-3);
    EXPECT_FALSE(ShownAt("lines_4/line_4_0"));
    // The earlier right tap was lost with the restart, so all four pictures are needed again from
    // the first.
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(StepUntil([&] { return task->isCanClick; }, 3)) << k;
        ASSERT_TRUE(TapOn("window_4_" + std::to_string(right()))) << k;
        StepSeconds(1.8);
    }
    EXPECT_TRUE(task->isTaskEnd);
}

// ---- the words (slot 5) ------------------------------------------------------------------

TEST_F(LSPuzzlesTest, TheWordsStartShuffledAndSwapsPutThemInOrder) {
    auto* task = Get<AT_Issue_GaWuHe>("task_5");
    ASSERT_TRUE(task);
    for (int k = 0; k < 4; ++k) EXPECT_NE(task->wordIdxs[k], k);
    Ask(5, 0.5);
    Tap("words_5/word_5_0");
    // The first tap selects and the second clears. If the word stayed selected, the first tap of
    // the loop below would complete a swap instead of starting one.
    EXPECT_EQ(task->seletIdx, 0);
    Tap("words_5/word_5_0");
    EXPECT_EQ(task->seletIdx, -1) << "the selected word again only deselects";
    // Sorts by swaps: slot k holds word wordIdxs[k], and trading that word with word k settles
    // slot k for good. From {1, 2, 3, 0} the steps are {0, 2, 3, 1}, {0, 1, 3, 2} and {0, 1, 2,
    // 3}, which ends the task after three swaps.
    for (int k = 0; k < 4 && !task->isTaskEnd; ++k) {
        // An earlier swap may have settled this slot already. Both taps would then hit the same
        // word and merely select and deselect it.
        if (task->wordIdxs[k] == k) continue;
        Tap("words_5/word_5_" + std::to_string(task->wordIdxs[k]));
        Tap("words_5/word_5_" + std::to_string(k));
        StepSeconds(0.1);
        EXPECT_EQ(task->wordIdxs[k], k);
        EXPECT_NEAR(At("words_5/word_5_" + std::to_string(k))->LocalPosition().x, task->poss[k].x,
                    1e-3);
    }
    EXPECT_TRUE(task->isTaskEnd);
}

// ---- the lights (slot 6) ------------------------------------------------------------------

TEST_F(LSPuzzlesTest, TheLightsShowOneAtATimeUntilNoneIsLeft) {
    auto* task = Get<AT_Issue_TianZhu>("task_6");
    ASSERT_TRUE(task);
    // Collects the lights whose content is visible, so one call tells both how many are lit and
    // which one to tap.
    auto shown = [&] {
        std::vector<int> out;
        for (int k = 0; k < 5; ++k)
            if (ShownAt("light_6_" + std::to_string(k) + "/main/content")) out.push_back(k);
        return out;
    };
    EXPECT_TRUE(shown().empty());
    Ask(6, 0.5);
    for (int n = 0; n < 5; ++n) {
        const std::vector<int> now = shown();
        ASSERT_EQ(now.size(), 1u) << n;
        // Checked before each tap, so the task must still be running while the fifth light is lit.
        EXPECT_FALSE(task->isTaskEnd);
        ASSERT_TRUE(TapOn("light_6_" + std::to_string(now[0])));
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(task->isTaskEnd);
}

// ---- the ordered items (slot 7) -------------------------------------------------------------

TEST_F(LSPuzzlesTest, TheOrderedItemsCountInOrderAndCompleteThreeSecondsAfterTheFifth) {
    auto* task = Get<AT_Issue_ZhuoMaDao>("task_7");
    ASSERT_TRUE(task);
    Ask(7, 0.5);
    EXPECT_EQ(task->strs[0], Text(1703));
    ASSERT_TRUE(TapOn(Item(7, 2)));
    EXPECT_EQ(task->nowCount, 0) << "ahead of its turn it only chats";
    EXPECT_TRUE(Get<AT_TaskItem>(Item(7, 2))->isShowingChat);
    ASSERT_TRUE(TapOn(Item(7, 0)));
    EXPECT_EQ(task->nowCount, 1);
    ASSERT_TRUE(TapOn(Item(7, 0)));
    EXPECT_EQ(task->nowCount, 1) << "a passed item only says its line again";
    // Item 2 already chatted out of turn above, yet it still counts here once item 1 has been
    // passed.
    for (int i = 1; i < 5; ++i) ASSERT_TRUE(TapOn(Item(7, i))) << i;
    // The two waits straddle the three-second delay: 2.8 seconds is still short of it, and 3.2 in
    // total is past it.
    StepSeconds(2.8);
    EXPECT_FALSE(task->isTaskEnd);
    StepSeconds(0.4);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(LSPuzzlesTest, AnOrderedTaskThatTimedOutIsNotCompletedLater) {
    auto* task = Get<AT_Issue_ZhuoMaDao>("task_7");
    Ask(7, 0.5);
    for (int i = 0; i < 5; ++i) TapOn(Item(7, i));
    // The timeout comes after the fifth tap, while the delayed completion is still pending. The
    // 3.5 seconds that follow outlast that delay.
    task->TaskTimeOut();
    StepSeconds(3.5);
    // This log line would mean that the pending completion still ran and was turned away. Its
    // absence shows that it was not attempted at all.
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成"));
    EXPECT_TRUE(FailReported(7));
}

// ---- the musk deer (slot 8) and the rugs (slot 9) -----------------------------------------

TEST_F(LSPuzzlesTest, TheMuskDeerCountFiveOfTheFirstKindAndThreeOfTheSecond) {
    auto* task = Get<AT_Issue_SheXiang>("task_8");
    ASSERT_TRUE(task);
    Ask(8, 0.5);
    // Builds a count exactly as the chat shows it, with "0/3" as one coloured piece, so that the
    // searches below match the markup too.
    auto count = [](int f, int n) {
        return PXUtils::AddRichColor(std::to_string(f) + "/" + std::to_string(n), "8C1111");
    };
    EXPECT_NE(Flat(task->triggerChatStr).find(Text(1702) + count(0, 3)), std::string::npos);
    // Items 0 to 4 are the first kind and items 5 to 7 the second.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapOn(Item(8, i)));
    EXPECT_EQ(task->ms, 5);
    // Text 1702 sits between the two counts, so it follows the first kind's count here and
    // preceded the second kind's count above.
    EXPECT_NE(Flat(task->triggerChatStr).find(count(5, 5) + Text(1702)), std::string::npos);
    for (int i = 5; i < 8; ++i) ASSERT_TRUE(TapOn(Item(8, i)));
    EXPECT_EQ(task->ls, 3);
    StepSeconds(0.3);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(LSPuzzlesTest, AFoundRugVanishesInTheSameFrame) {
    auto* task = Get<AT_Issue_ZhaNangPuLu>("task_9");
    ASSERT_TRUE(task);
    Ask(9, 0.5);
    ASSERT_TRUE(TapOn(Item(9, 0)));
    // No time is stepped between the tap and this check, so a rug that faded out over several
    // frames would fail.
    EXPECT_FALSE(ShownAt(Item(9, 0)));
    EXPECT_EQ(task->nowCount, 1);
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(TapOn(Item(9, i)));
    EXPECT_TRUE(task->isTaskEnd);
}

// ---- the tents' doors ---------------------------------------------------------------------

TEST_F(LSPuzzlesTest, AThirdOpenDoorClosesTheOldestAndAClosedDoorWaitsForItsSlide) {
    auto door = [&](int k) { return Get<OpenDoor_TS_LS>("tents/door_" + std::to_string(k)); };
    auto open = [&](int k) {
        EXPECT_TRUE(TapOn("tents/door_" + std::to_string(k))) << k;
        StepSeconds(0.5);
    };
    open(0);
    open(1);
    EXPECT_TRUE(door(0)->IsOpen());
    // Tapped without open(), whose half second would carry door A past the slide that the next tap
    // has to catch.
    EXPECT_TRUE(TapOn("tents/door_2"));
    StepSeconds(0.1);
    EXPECT_FALSE(TapOn("tents/door_0")) << "sliding home, door A takes no tap";
    StepSeconds(0.4);
    EXPECT_FALSE(door(0)->IsOpen());
    EXPECT_NEAR(At("tents/door_0")->LocalPosition().y, door(0)->startPos.y, 1e-3);
    // Doors B and C are open at this point. B has been open longer, so D pushes it out and leaves
    // C and D.
    open(3);
    EXPECT_FALSE(door(1)->IsOpen()) << "door D closes door B";
    EXPECT_TRUE(door(2)->IsOpen());
    StepSeconds(0.4);
    // A door that was closed joins again as the newest. With C and D open, reopening A therefore
    // closes C.
    open(0);
    EXPECT_TRUE(door(0)->IsOpen());
    EXPECT_FALSE(door(2)->IsOpen()) << "then A closes C";
}

}  // namespace
