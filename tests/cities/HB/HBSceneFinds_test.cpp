// Hebei's finds without panels, played by taps on the shipped scene: the
// lighting figures (slot 1), the ordered find (3) and the chain of persons
// (7).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HB/AT_IssueTask_HPDX_HB.h"
#include "cities/HB/AT_IssueTask_LHDG_HB.h"
#include "cities/HB/AT_IssueTask_TJQHZ_HB.h"
#include "tests/cities/HB/HBSceneFixture.h"
#include "tests/support/level/ChainPersons.h"

namespace {

// ---- the lighting figures ---------------------------------------------------------------------

class HBLightingTest : public hbscene::HBSceneTest {
protected:
    using L = AT_IssueTask_LHDG_HB;
    L* Task() { return TaskAt<L>(1); }
    int Lit() {
        int n = 0;
        for (bool on : Task()->isSelected) n += on ? 1 : 0;
        return n;
    }
    // Given; the clock starts as the request's bubble ends.
    void Start() {
        // Stepping stops as soon as totalSwitch is set, so the times in the tests count from the
        // start of the clock. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        Visit();
        Ask(1, 0.1);
        ASSERT_TRUE(StepUntil([&] { return Task()->totalSwitch; }, 6));
    }
    // Each lit figure tapped as it lights, until `taps` were put out.
    void PutOut(int taps) {
        // findTime is the task's own total, so taps made before the call count towards `taps` as
        // well.
        while (Task()->findTime < taps) {
            bool tapped = false;
            for (int i = 0; i < L::kFigures; ++i)
                if (Task()->isSelected[static_cast<size_t>(i)]) {
                    ASSERT_TRUE(TapOn(Item(1, i)));
                    tapped = true;
                    // The tap changes which figures are lit and may have been the last one needed,
                    // so the count is checked again before another figure is tapped.
                    break;
                }
            // With nothing lit there is nothing to tap. A wait of 1 s is enough, as figures light
            // 0.8 s apart.
            if (!tapped) ASSERT_TRUE(StepUntil([&] { return Lit() > 0; }, 1));
        }
    }
};

// Counted from the start, figures light at 0.2, 1.0 and 1.8 s, and the time is out at 3.3 s. The
// checks fall at 0.15, 0.25, 1.05, 1.85, 2.65 and 3.45 s, clear of each change, so a frame more or
// less does not matter.
TEST_F(HBLightingTest, FiguresLightEveryPointEightSecondsUpToThreeThenTimeOut) {
    Start();
    StepSeconds(0.15);
    EXPECT_EQ(Lit(), 0);
    StepSeconds(0.1);
    ASSERT_EQ(Lit(), 1) << "0.2 s after the request";
    EXPECT_NE(Task()->selectedIndex, 0) << "figure 0 is never the first";
    // The first figure to light carries the hint line, which is why a retry has to say whether the
    // hint is given again.
    EXPECT_EQ(Get<AT_TaskItem>(Item(1, Task()->selectedIndex))->chatStr, Text(L::kFirstLineText));
    StepSeconds(0.8);
    EXPECT_EQ(Lit(), 2);
    StepSeconds(0.8);
    EXPECT_EQ(Lit(), 3);
    StepSeconds(0.8);
    EXPECT_EQ(Lit(), 3) << "no fourth";
    // 1.5 s after the last light-up the time is out.
    EXPECT_FALSE(Failure()->IsOpen());
    StepSeconds(0.8);
    CloseFailureSaying(L::kTimeText, L::kAgainText, 0.5);
    AnswerAgain(true);
    EXPECT_TRUE(Task()->totalSwitch);
    EXPECT_EQ(Lit(), 0);
    EXPECT_TRUE(Task()->isFirst) << "a time-out's retry gives no hint line again";
}

TEST_F(HBLightingTest, ARightTapGivesOneSecondAndTenPutOutWin) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return Lit() == 1; }, 1));
    const int first = Task()->selectedIndex;
    ASSERT_TRUE(TapOn(Item(1, first)));
    EXPECT_FLOAT_EQ(Task()->timer, 1);
    EXPECT_EQ(Task()->nowPos, first);
    // With the only lit figure put out, the next one to light is a fresh choice, and nowPos keeps
    // the last tapped figure out of it.
    ASSERT_TRUE(StepUntil([&] { return Lit() == 1; }, 1));
    EXPECT_NE(Task()->selectedIndex, first) << "the figure tapped last is not lit next";
    // The tap above is already in findTime, so this puts out one figure fewer than kWinTaps.
    PutOut(L::kWinTaps);
    EXPECT_FALSE(Task()->totalSwitch);
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Task()->isTaskEnd; }, 5));
    for (int i = 0; i < L::kFigures; ++i)
        EXPECT_EQ(Task()->players[static_cast<size_t>(i)]->sprite, Task()->playerSpis[L::kUnlit]);
    TakeReward(1);
    EXPECT_TRUE(Taken(1));
}

TEST_F(HBLightingTest, AnUnlitFigureLosesAndItsRetryGivesTheHintAgain) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return Lit() == 1; }, 1));
    // Only one figure is lit here, so the search ends at index 1 at the latest.
    int unlit = 0;
    while (Task()->isSelected[static_cast<size_t>(unlit)]) ++unlit;
    ASSERT_TRUE(TapOn(Item(1, unlit)));
    EXPECT_FALSE(Task()->totalSwitch);
    CloseFailureSaying(L::kWrongText, L::kAgainText, 0.5);
    AnswerAgain(true);
    // A wrong tap clears isFirst where a time-out leaves it set; this is what brings the hint line
    // back on the retry.
    EXPECT_FALSE(Task()->isFirst);
    EXPECT_FALSE(Task()->IsTaskOver());
    // A second loss given up fails the task with every figure unlit.
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 5)) << "let time out";
    CloseFailure(0);
    AnswerAgain(false);
    EXPECT_TRUE(Task()->IsTaskOver());
    EXPECT_TRUE(FailReported(1));
    EXPECT_EQ(Lit(), 0);
}

// ---- the ordered find ------------------------------------------------------------------------

class HBOrderedTest : public hbscene::HBSceneTest {
protected:
    AT_IssueTask_TJQHZ_HB* Task() { return TaskAt<AT_IssueTask_TJQHZ_HB>(3); }
    bool Hinted(int i) { return Get<AT_TaskItem>(Item(3, i))->isShowTipsEffect; }
};

// The eight items form six groups: 0 and 1 together, then 2, 3 and 4 singly, 5 and 6 together, and
// 7 last. Only the groups have an order, so the taps take 1 before 0 and 6 before 5 without a
// loss.
TEST_F(HBOrderedTest, GroupsAreFoundInTurnAndTheLastOpensTheSuccessFirst) {
    Visit();
    Ask(3, 1);
    EXPECT_TRUE(Hinted(0));
    EXPECT_TRUE(Hinted(1));
    EXPECT_FALSE(Hinted(2));
    for (int i : {1, 0, 2, 3, 4, 6, 5}) {
        ASSERT_TRUE(TapOn(Item(3, i))) << i;
        StepSeconds(0.2);
        EXPECT_TRUE(ShownAt(Item(3, i))) << "shown until 0.26 s";
        StepSeconds(0.1);
        // 0.3 s after the tap, just past the 0.26 s at which a found item goes.
        EXPECT_FALSE(ShownAt(Item(3, i)));
    }
    EXPECT_TRUE(Hinted(7));
    ASSERT_TRUE(TapOn(Item(3, 7)));
    // Six groups have the indexes 0 to 5, so nowPos does not run past the last one when everything
    // is found.
    EXPECT_EQ(Task()->nowPos, 5) << "stays at the last group";
    StepSeconds(0.2);
    // The success waits for the last item to go, so it is still shut at 0.2 s and open at 0.3 s.
    EXPECT_FALSE(Success()->IsOpen());
    StepSeconds(0.1);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(Task()->isTaskEnd) << "the task completes as the success closes";
    ASSERT_TRUE(StepUntil([&] { return Task()->isTaskEnd; }, 5));
    TakeReward(3);
    EXPECT_TRUE(Taken(3));
}

TEST_F(HBOrderedTest, AnItemOutOfTurnLosesAndTheRetryStartsFromTheFirstGroup) {
    Visit();
    Ask(3, 1);
    ASSERT_TRUE(TapOn(Item(3, 0)));
    StepSeconds(0.5);
    // Item 2 is the second group, while the first still lacks item 1, so the tap is out of turn
    // although item 2 would be next.
    ASSERT_TRUE(TapOn(Item(3, 2))) << "item 1 still to be found";
    CloseFailureSaying(AT_IssueTask_TJQHZ_HB::kWrongText, AT_IssueTask_TJQHZ_HB::kAgainText);
    AnswerAgain(true);
    // Item 0 had been counted and hidden. The retry must undo both, or the first group could not
    // be completed again.
    EXPECT_EQ(Task()->nowCount, 0);
    EXPECT_EQ(Task()->nowPos, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(ShownAt(Item(3, i))) << i;
        EXPECT_EQ(Hinted(i), i < 2) << i;
    }
    // Item 7 is the last group, so straight after a retry it is a wrong tap again.
    ASSERT_TRUE(TapOn(Item(3, 7)));
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(Task()->IsTaskOver());
    EXPECT_TRUE(FailReported(3));
}

// ---- the chain of persons -------------------------------------------------------------------

class HBChainTest : public hbscene::HBSceneTest {};

TEST_F(HBChainTest, ThreePersonsInTurnCompleteTwoSecondsAfterTheThird) {
    Visit();
    auto* chain = TaskAt<AT_IssueTask_HPDX_HB>(7);
    ASSERT_TRUE(chain);
    cityscene::ChainPersons persons(*chain, 7);
    Ask(7, 1);
    ASSERT_EQ(persons.Count(), 3u);
    EXPECT_EQ(persons.Lines()[0], Text(AT_IssueTask_HPDX_HB::kFirstLineText));
    // The 1 marks the person whose turn it is; at the end all three are back to 0.
    EXPECT_EQ(persons.Colours(), (std::vector<int>{1, 0, 0}));
    // A person out of turn may be tapped, but the chain must not move on, or persons could be
    // skipped.
    Tap(Item(7, 1));
    EXPECT_FALSE(chain->IsReached(2)) << "out of turn: only its own line";
    ASSERT_TRUE(TapOn(Item(7, 0)));
    // The persons' lines are consecutive text numbers, so person 1 says the one after
    // kFirstLineText.
    EXPECT_EQ(persons.Lines()[1], Text(AT_IssueTask_HPDX_HB::kFirstLineText + 1));
    // Tapping the same person twice must not add the next step twice; person 1 still has two
    // actions, not three.
    ASSERT_TRUE(TapOn(Item(7, 0)));
    EXPECT_EQ(persons.Actions(1), 2u) << "re-armed, one chain step";
    StepSeconds(3);
    ASSERT_TRUE(TapOn(Item(7, 1)));
    StepSeconds(3);
    ASSERT_TRUE(TapOn(Item(7, 2)));
    // 1.9 s and then 2.1 s after the third person, on either side of the two-second delay.
    StepSeconds(1.9);
    EXPECT_FALSE(chain->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_TRUE(chain->isTaskEnd);
    EXPECT_EQ(chain->nowCount, 0) << "the persons are talked to, not collected";
    // The chain only lends the persons its lines, and each gets its own back at the end.
    EXPECT_EQ(persons.Lines(), persons.OwnLines());
    EXPECT_EQ(persons.Colours(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
