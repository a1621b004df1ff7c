// Yunnan's banquet list (slot 5), pick the right one (7), mushrooms among
// decoys (8) and clay pots (13) on the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_DYTT_YN.h"
#include "cities/YN/AT_IssueTask_JCZB_YN.h"
#include "cities/YN/AT_IssueTask_SL_YN.h"
#include "cities/YN/AT_IssueTask_YQ_YN.h"
#include "engine/ui/Utf8.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

using ynscene::YNSceneTest;

// Plays four slots of the city by tapping their items and reads each task's own state after the
// taps. The tests get their task from Start and tap items by slot and index, so the indices used
// here depend on the order of items in the scene. What differs is the rule for a find: a count per
// kind, one right item among three, a set number among decoys, or a picture shown for each find.
constexpr int kBanquet = 5;
constexpr int kPick = 7;
constexpr int kForest = 8;
constexpr int kPots = 13;

// The counted characters of each line of a request (markup and the
// characters of its set not counted).
std::vector<int> CountedPerLine(const std::string& text) {
    // The set covers digits too: 0/2 counts as two characters, but 1/3 as one, because 1 and the
    // slash are in it.
    const std::string uncounted = "<color=\"#8C1/>";
    // Starts with one line, so a text without breaks still gives one count.
    std::vector<int> out{0};
    for (size_t i = 0; i < text.size();) {
        // Reads a whole character and moves i past it, so a Chinese character counts once and not
        // once per byte.
        const char32_t cp = engine::utf8::Next(text, i);
        if (cp == U'\n')
            out.push_back(0);
        else if (cp > 0x7F || uncounted.find(static_cast<char>(cp)) == std::string::npos)
            ++out.back();
    }
    return out;
}

std::string Count(int found, int needed) {
    return "<color=\"#8C1111\">" + std::to_string(found) + "/" + std::to_string(needed) +
           "</color>";
}

TEST_F(YNSceneTest, TheBanquetRequestCountsEachKindInLinesOfElevenAndRisesWithEachFind) {
    auto* task = Start<AT_IssueTask_YQ_YN>(kBanquet);
    ASSERT_TRUE(task);
    // The breaks depend on line length, so they are dropped before the wording is compared.
    auto plain = [](std::string s) {
        std::erase(s, '\n');
        return s;
    };
    const std::string start = Text(2417) + Count(0, 2) + Text(2418) + Count(0, 2) + Text(2419) +
                              Count(0, 2) + Text(2420) + Count(0, 3) + Text(2421) + Count(0, 2);
    EXPECT_EQ(plain(task->triggerChatStr), start);
    for (int n : CountedPerLine(task->triggerChatStr)) EXPECT_LE(n, 11);
    StepSeconds(0.3);
    EXPECT_EQ(task->chatModel->GetChatStr(), task->triggerChatStr) << "no overall count";
    ASSERT_TRUE(TapOn(Item(kBanquet, 4)));  // a duck
    EXPECT_EQ(task->count_ele, (std::array<int, 5>{0, 0, 0, 1, 0}));
    EXPECT_NE(plain(task->triggerChatStr).find(Text(2420) + Count(1, 3)), std::string::npos);
    EXPECT_EQ(task->chatModel->GetChatStr(), task->triggerChatStr) << "rewritten at once";
    // Called directly to reach an index past the eleven items; it raises the first counter, which
    // is then set back so that the final totals hold.
    task->SetTaskInfo(11);
    EXPECT_EQ(task->count_ele[0], 1) << "items past 10 are pork";
    task->count_ele[0] = 0;
    for (int i = 0; i < 11; ++i) {
        if (i != 4) ASSERT_TRUE(TapOn(Item(kBanquet, i))) << i;
    }
    // The needs add up to 2 + 2 + 2 + 3 + 2 = 11, one for each item tapped.
    EXPECT_EQ(task->count_ele, (std::array<int, 5>{2, 2, 2, 3, 2}));
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(YNSceneTest, TheRightBraceletStaysRightOverRetriesAndAWrongOneStaysDead) {
    auto* task = Start<AT_IssueTask_JCZB_YN>(kPick, {}, 3);
    ASSERT_TRUE(task);
    StepSeconds(2.5);
    // Kept from before the first mistake, to show that a retry does not draw a new answer.
    const int win = task->win;
    ASSERT_GE(win, 0);
    ASSERT_LT(win, 3);
    // Tries both wrong items with a retry after each: if win is 1, it taps 0 and then 2.
    for (int wrong = 0; wrong < 3; ++wrong) {
        if (wrong == win) continue;
        ASSERT_TRUE(TapOn(Item(kPick, wrong)));
        ASSERT_NO_FATAL_FAILURE(
            CloseFailureSaying(AT_IssueTask_JCZB_YN::kFailText, AT_IssueTask_JCZB_YN::kAgainText));
        AnswerAgain(true, 0.6);
        EXPECT_TRUE(task->isChatAni) << "the retry replays the request";
        EXPECT_EQ(task->win, win);
        EXPECT_FALSE(BoxOn(Item(kPick, wrong)));
        // Lets the replayed request finish before the next item is tapped.
        StepSeconds(2.5);
    }
    ASSERT_TRUE(TapOn(Item(kPick, win)));
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([task] { return task->isTaskEnd; }, 4));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TapOn(Item(kPick, i))) << "plain again, silent";
}

TEST_F(YNSceneTest, TwelveMushroomsWinAndADecoyFailsTheTaskEvenAfterEleven) {
    for (bool decoy : {true, false}) {
        SCOPED_TRACE(decoy ? "a decoy at 11" : "twelve finds");
        auto* task = Start<AT_IssueTask_SL_YN>(kForest);
        ASSERT_TRUE(task);
        // A starting value, since the two passes may share the count; only the change is checked.
        const int failed = FailCount(kForest);
        EXPECT_EQ(task->setCount, 12);
        for (int i = 0; i < 11; ++i) ASSERT_TRUE(TapOn(Item(kForest, i))) << i;
        EXPECT_EQ(task->GetTaskCountInfo(false), "11/12");
        if (decoy) {
            ASSERT_TRUE(TapOn(Item(kForest, 13)));
            ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(AT_IssueTask_SL_YN::kFailText, -1));
            EXPECT_EQ(FailCount(kForest), failed + 1);
            continue;
        }
        ASSERT_TRUE(TapOn(Item(kForest, 11)));
        EXPECT_TRUE(task->isTaskEnd);
        EXPECT_EQ(FailCount(kForest), failed);
        // The result is not checked, because after the win the decoy need not take the tap.
        Tap(Item(kForest, 12));
        StepSeconds(0.5);
        EXPECT_FALSE(Failure()->IsOpen()) << "the decoys are harmless after the win";
    }
}

TEST_F(YNSceneTest, EachFindShowsTheNextPotInFindingOrderAndAFinishedSlotShowsThemAll) {
    auto* task = Start<AT_IssueTask_DYTT_YN>(kPots);
    ASSERT_TRUE(task);
    auto shown = [] {
        std::vector<bool> out;
        for (int k = 0; k < 4; ++k) out.push_back(ShownAt("yn_pot_" + std::to_string(k)));
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    // Out of order on purpose: after items 3 and 0 the pots on show must be 0 and 1, so the pot
    // follows the number of finds and not the item.
    const std::vector<int> finds = {3, 0, 2, 1};
    for (size_t n = 0; n < finds.size(); ++n) {
        ASSERT_TRUE(TapOn(Item(kPots, finds[n])));
        std::vector<bool> want(4, false);
        for (size_t k = 0; k <= n; ++k) want[k] = true;
        EXPECT_EQ(shown(), want) << n;
    }
    EXPECT_TRUE(task->isTaskEnd);

    // The pots are looked up by name on each call, so the same lambda still works on the new
    // visit.
    Visit({kPots});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
}

}  // namespace
