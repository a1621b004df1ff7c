/*
 * Plays the animals' riddle of slot 4: after the giver starts it, the four animals have to be
 * tapped in order 0 to 3 and the giver last. The task's _idx holds the next animal expected,
 * reaches 4 when all have been tapped and drops to -1 on a failure. While the riddle runs the
 * animals speak their clues in colour 1; once it ends, either way, they return to idle lines in
 * colour 0. Most checks feed a list of taps through Play and compare these states.
 */
#include "cities/EMS/AT_IssueTask_XMM_EMS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/EMS/AT_TaskItem_EMS.h"
#include "tests/cities/EMS/EMSRiddleFixture.h"

namespace {

using emsriddle::EMSRiddleTest;
using emsriddle::kClues;
using emsriddle::kIdle;

constexpr int G = -1;  // a tap on the giver

class RiddleTest : public EMSRiddleTest {
protected:
    AT_IssueTask_XMM_EMS* Riddle() { return Get<AT_IssueTask_XMM_EMS>("task_4"); }
    AT_TaskItem_EMS* Animal(int i) { return Get<AT_TaskItem_EMS>(Item(4, i)); }
    void Start() {
        LoadRiddles();
        TapGiver(4);
        ASSERT_TRUE(Riddle()->isTaskTrigger);
    }
    // Taps in the given order with a short step after each, so the scene can act on one tap before
    // the next; G stands for the giver.
    void Play(const std::vector<int>& taps) {
        for (int t : taps) {
            if (t == G)
                TapGiver(4);
            else
                TapItem(4, t);
            StepSeconds(0.1);
        }
    }
    // Every animal says `lines` in colour `color`.
    void ExpectLines(const std::vector<std::string>& lines, int color) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Animal(i)->chatStr, lines[i]) << i;
            EXPECT_EQ(Animal(i)->ChatColorType(), color) << i;
        }
    }
};

TEST_F(RiddleTest, StartingTellsTheCluesAndPointsAtTheFirstAnimal) {
    Start();
    // The fixture sets texts 207 to 210 as the clues and 211 to 214 as the idle lines, and the
    // task has to pick them up in that order.
    EXPECT_EQ(Riddle()->chatStrs, kClues);
    EXPECT_EQ(Riddle()->initStrs, kIdle);
    ExpectLines(kClues, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Animal(i)->isShowTipsEffect, i == 0) << i;
    EXPECT_FALSE(Riddle()->isChatAni) << "the giver answers at once";
    TapItem(4, 0);
    // The pointer moves on with each right tap, so it marks animal _idx.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Animal(i)->isShowTipsEffect, i == 1) << i;
}

TEST_F(RiddleTest, TheChainOfTapsDecidesTheEnd) {
    enum End { Completed, Failed, Running };
    struct Case {
        const char* what;
        std::vector<int> taps;
        End end;
        int idx;
    };
    // Take {0, 1, 2, 0}: after three right taps _idx is 3, and animal 0 is neither the expected
    // one nor animal 2, which was just tapped, so the riddle fails. In {0, 0, ...} the second tap
    // hits the animal just tapped and leaves _idx at 1.
    const std::vector<Case> cases = {
        {"the whole chain, then the giver", {0, 1, 2, 3, G}, Completed, 4},
        {"the animal just tapped only repeats itself", {0, 0, 1, 1, 2, 3, 3, G}, Completed, 4},
        {"an animal skipped", {0, 2}, Failed, -1},
        {"the first animal skipped", {1}, Failed, -1},
        {"an animal tapped again further back", {0, 1, 2, 0}, Failed, -1},
        {"the giver after two animals", {0, 1, G}, Failed, -1},
        {"the giver before any animal only hints", {G}, Running, 0},
        {"all four but the giver not yet named", {0, 1, 2, 3}, Running, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        Play(c.taps);
        EXPECT_EQ(Riddle()->_idx, c.idx);
        EXPECT_EQ(Riddle()->isTaskEnd, c.end != Running);
        if (c.end == Failed) {
            ExpectFailedOnce(4);
            ExpectLines(kIdle, 0);
            for (int i = 0; i < 4; ++i) EXPECT_FALSE(Animal(i)->isShowTipsEffect);
        } else if (c.end == Completed) {
            EXPECT_TRUE(log_.Contains("成就完成"));
            // 34 is slot 4 + 15 * city 2, the number a failure of this slot would be reported
            // under.
            EXPECT_EQ(CountEvents("jnp_sb_n 34"), 0u);
            ExpectLines(kIdle, 0);
        } else {
            ExpectLines(kClues, 1);
        }
    }
}

TEST_F(RiddleTest, AfterTheEndAnAnimalOnlyRepeatsItsLine) {
    Start();
    Play({0, 1, 2, 3, G});
    // Clearing the log first means the check below sees only what the late taps cause.
    log_.Clear();
    // During the riddle, 0 followed by 2 would have failed it.
    Play({0, 2});
    EXPECT_EQ(Riddle()->_idx, 4);
    EXPECT_FALSE(log_.Contains("手动使任务失败！"));
}

TEST_F(RiddleTest, TheHintShowsOncePerShowing) {
    Start();
    TapGiver(4);
    EXPECT_FALSE(Riddle()->isHideChat);
    StepSeconds(1);
    TapGiver(4);  // still showing: nothing
    EXPECT_FALSE(Riddle()->isHideChat);
    ASSERT_TRUE(StepUntil([&] { return Riddle()->isHideChat; }, 3));
    TapGiver(4);
    EXPECT_FALSE(Riddle()->isHideChat) << "shown again";
    // Giving the hint again neither moves the chain on nor counts as a wrong tap.
    EXPECT_EQ(Riddle()->_idx, 0);
    EXPECT_FALSE(Riddle()->isTaskEnd);
}

}  // namespace
