/*
 * Plays the task of slot 13 on the shipped scene: the giver's request, the chest and scroll it
 * brings out, the lock panel with four wheels, and the ways the chest ends up open or shut.
 * ChestRig loads the scene and supplies the steps, which have to run as Load, Request, OpenLock
 * and then Turn, since the chest takes no tap before the request and the wheels sit in the lock's
 * panel. One parameterised test checks the number and order of turns. The others follow the delays
 * after a solved lock, a skip by ad, time-outs at different moments and a later visit.
 */
#include "cities/LJS/TC_Game2_TSC_LJS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/LJS/AT_IssueTask_TSC_LJS.h"
#include "tests/cities/LJS/LJSCodeFixture.h"

namespace {

using ljscode::LJSCodeTest;

const std::string kPanel = "TC_Game2_TSC_LJS/main/";

class ChestRig : public LJSCodeTest {
protected:
    // The finished slots are given before the scene is loaded, so that the task starts up already
    // knowing them. Both pointers are fetched anew here, which lets a test call Load again in a
    // loop.
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadShipped();
        task_ = Get<AT_IssueTask_TSC_LJS>("task_13");
        lock_ = Get<TC_Game2_TSC_LJS>("TC_Game2_TSC_LJS");
        ASSERT_TRUE(task_ && lock_);
    }
    void Request() {
        Tap("task_13/giver_13");
        StepSeconds(0.5);
    }
    // Needs Request first, as the chest takes no tap before it. The 0.4 s give the panel time to
    // show its wheels.
    void OpenLock() {
        ASSERT_TRUE(TapShown("task_13/LJS_BaoXiang"));
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "mima_0"));
    }
    // False when the wheel does not take the press, which is how the tests see that a solved lock
    // has stopped answering.
    bool Turn(int k) { return PressAt(kPanel + "mima_" + std::to_string(k)); }
    // An empty entry counts as not shown, but i must lie inside the list. In baoxiang, entry 0 is
    // the shut chest, 1 the open one and 2 the item in it.
    bool Look(const std::vector<engine::Handle<engine::Node>>& looks, int i) {
        return looks[i] && looks[i]->ActiveSelf();
    }
    bool SkipShown() { return ShownAt(kPanel + "btn_Skip"); }

    AT_IssueTask_TSC_LJS* task_ = nullptr;
    TC_Game2_TSC_LJS* lock_ = nullptr;
};

// A wheel starts at 0 and goes up by one a turn, with 0 after 9. So 1 + 5 + 6 + 9 = 21 turns set
// 1569 from a fresh lock, in whatever order the wheels are taken.
struct TurnCase {
    const char* name;
    std::vector<int> turns;  // wheels pressed, in order
    int opensAfter;          // turns until the lock opens; -1: it stays shut
    std::vector<int> digits;
};

class ChestLockTest : public ChestRig, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ChestLockTest, OpensOnTheTurnThatSetsOneFiveSixNine) {
    const TurnCase& c = GetParam();
    Load();
    Request();
    OpenLock();
    int openedAt = -1;
    // The loop ends at the first refused press. The turn number is i + 1, so a lock that opened
    // too early would give a smaller openedAt than the case expects.
    for (size_t i = 0; i < c.turns.size() && Turn(c.turns[i]); ++i)
        if (lock_->IsSolved()) openedAt = static_cast<int>(i) + 1;
    EXPECT_EQ(openedAt, c.opensAfter);
    EXPECT_EQ(ShownDigits(lock_->nums), c.digits);
}

// Expands (wheel, times) pairs into single presses: {{0, 2}, {1, 1}} becomes 0, 0, 1. In the
// overshoot case wheel 0 gets 2 + 9 = 11 turns and so ends on 1, which makes 31 presses in all.
std::vector<int> Repeat(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (auto [wheel, n] : runs) out.insert(out.end(), n, wheel);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ChestLockTest,
    ::testing::Values(
        TurnCase{"last_wheel_last", Repeat({{0, 1}, {1, 5}, {2, 6}, {3, 9}}), 21, {1, 5, 6, 9}},
        TurnCase{"first_wheel_last", Repeat({{3, 9}, {2, 6}, {1, 5}, {0, 1}}), 21, {1, 5, 6, 9}},
        TurnCase{"ten_turns_come_back_to_zero",
                 Repeat({{0, 10}, {1, 5}, {2, 6}, {3, 9}}),
                 -1,
                 {0, 5, 6, 9}},
        TurnCase{"round_again_after_an_overshoot",
                 Repeat({{0, 2}, {1, 5}, {2, 6}, {3, 9}, {0, 9}}),
                 31,
                 {1, 5, 6, 9}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

class ChestTest : public ChestRig {};

TEST_F(ChestTest, TheRequestBringsOutChestAndScrollAndTheScrollShowsTheCode) {
    Load();
    EXPECT_FALSE(TapShown("task_13/LJS_BaoXiang")) << "nothing to tap before the request";
    EXPECT_FALSE(TapShown("task_13/LJS_TiaoFu"));
    Request();
    ASSERT_TRUE(TapShown("task_13/LJS_TiaoFu"));
    EXPECT_FALSE(Look(task_->tiaofu, 0));
    EXPECT_TRUE(Look(task_->tiaofu, 1));
    EXPECT_TRUE(Look(task_->tiaofu, 2));
    EXPECT_FALSE(ShownAt("task_13/LJS_TiaoFu/main/content")) << "it unrolls once";
    OpenLock();
    // One turn of wheel 2 is the trace looked for after the panel was closed and opened again.
    Turn(2);
    lock_->CloseWindow();
    StepSeconds(0.4);
    OpenLock();
    EXPECT_EQ(ShownDigits(lock_->nums), (std::vector<int>{0, 0, 1, 0})) << "the wheels keep";
}

TEST_F(ChestTest, TheOpenedLockOpensTheChestAndTakingTheSouvenirEmptiesIt) {
    Load();
    Request();
    OpenLock();
    // On a fresh lock every wheel stands at 0, so kCode[k] presses bring wheel k to its digit. The
    // last press solves the lock.
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < TC_Game2_TSC_LJS::kCode[k]; ++n) Turn(k);
    EXPECT_FALSE(Turn(0)) << "the wheels rest";
    EXPECT_FALSE(SkipShown());
    // The two steps lie on either side of the 0.2 s delay: 0.15 s is too early for the pop-up and
    // 0.25 s is past it.
    StepSeconds(0.15);
    EXPECT_FALSE(Success()->IsOpen()) << "0.2 s after the turn";
    StepSeconds(0.1);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(Look(task_->baoxiang, 0)) << "the chest waits for the pop-up";
    StepSeconds(3.6);
    EXPECT_FALSE(ShownAt(kPanel + "mima_0"));
    EXPECT_FALSE(Look(task_->baoxiang, 0));
    EXPECT_TRUE(Look(task_->baoxiang, 1));
    EXPECT_TRUE(Look(task_->baoxiang, 2));
    EXPECT_FALSE(ShownAt("task_13/LJS_BaoXiang/main/content"));
    EXPECT_TRUE(MarkShown(13, "QMark"));
    task_->TaskGot();
    ASSERT_TRUE(task_->isTaskGet);
    EXPECT_FALSE(Look(task_->baoxiang, 2));
    EXPECT_TRUE(Look(task_->baoxiang, 1));
}

TEST_F(ChestTest, AWatchedAdSetsTheCodeAndOpensTheChestWithoutDelay) {
    Load();
    Request();
    OpenLock();
    // Two turns put wheel 0 on 2, beyond its digit 1. The skip therefore has to set the digits, as
    // adding turns to a fresh lock's count would not give 1569.
    Turn(0);
    Turn(0);
    ASSERT_TRUE(SkipShown());
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return lock_->IsSolved(); }, 1));
    EXPECT_TRUE(Success()->IsOpen()) << "the pop-up comes with the skip";
    EXPECT_EQ(ShownDigits(lock_->nums), (std::vector<int>{1, 5, 6, 9}));
    EXPECT_FALSE(Turn(1));
    EXPECT_FALSE(SkipShown());
    StepSeconds(3.6);
    EXPECT_TRUE(Look(task_->baoxiang, 1));
    EXPECT_TRUE(MarkShown(13, "QMark"));
}

TEST_F(ChestTest, ATimeOutClosesTheLockAndLeavesTheChestUntappable) {
    Load();
    Request();
    OpenLock();
    ASSERT_TRUE(SkipShown());
    // The time-out comes while the lock is open and unsolved, so it has to close the panel as well
    // as end the task.
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "mima_0"));
    EXPECT_FALSE(lock_->isInOpen);
    // ActiveSelf reads the button's own flag. A button that was merely hidden along with its
    // closed panel would still fail here.
    EXPECT_FALSE(lock_->skipButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(TapShown("task_13/LJS_BaoXiang"));
    EXPECT_TRUE(Look(task_->baoxiang, 0)) << "the chest stays shut";
    EXPECT_TRUE(MarkShown(13, "WMark"));
}

TEST_F(ChestTest, AWinArrivingAfterATimeOutLeavesTheChestShut) {
    Load();
    Request();
    OpenLock();
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < TC_Game2_TSC_LJS::kCode[k]; ++n) Turn(k);
    // After 0.5 s the success is already due, since it comes 0.2 s after the last turn, but the
    // chest has not opened yet. The time-out falls between the two, and the 4 s that follow
    // outlast the usual wait for the chest.
    StepSeconds(0.5);
    task_->TaskTimeOut();
    StepSeconds(4);
    EXPECT_TRUE(Look(task_->baoxiang, 0));
    EXPECT_FALSE(Look(task_->baoxiang, 2)) << "no item left in a chest nobody can take";
    EXPECT_TRUE(MarkShown(13, "WMark"));
}

TEST_F(ChestTest, ALaterVisitFindsTheChestOpenAndEmpty) {
    Load({13});
    StepFrames(2);
    EXPECT_FALSE(Look(task_->baoxiang, 0));
    EXPECT_TRUE(Look(task_->baoxiang, 1));
    EXPECT_FALSE(Look(task_->baoxiang, 2));
    EXPECT_FALSE(TapShown("task_13/LJS_BaoXiang"));
}

// Here the task ends before the pop-up is due, unlike in the test where the win is already
// showing. Each case loads the scene again, so the second does not inherit the ended task.
TEST_F(ChestTest, ATimeOutBeforeTheSuccessShowsLeavesItOut) {
    struct Case {
        const char* name;
        bool bySkip;  // the ad still plays at the time-out
    };
    for (const Case& c : {Case{"opened by the wheels", false}, Case{"skipped by an ad", true}}) {
        SCOPED_TRACE(c.name);
        Load();
        Request();
        OpenLock();
        if (c.bySkip) {
            StepSeconds(0.4);
            NextAd(engine::AdResult::Completed);
            ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
        } else {
            for (int k = 0; k < 4; ++k)
                for (int n = 0; n < TC_Game2_TSC_LJS::kCode[k]; ++n) Turn(k);
            ASSERT_TRUE(lock_->IsSolved());
            // 0.1 s is half of the 0.2 s delay, so the lock is solved but its success is still
            // pending at the time-out.
            StepSeconds(0.1);
        }
        task_->TaskTimeOut();
        StepSeconds(0.5);
        EXPECT_FALSE(Success()->IsOpen()) << "no success for an ended task";
        // Together with the 0.5 s before, this makes 4 s, longer than the 3.6 s after which a won
        // chest is found open in the tests above.
        StepSeconds(3.5);
        EXPECT_TRUE(Look(task_->baoxiang, 0)) << "the chest stays shut";
        EXPECT_TRUE(MarkShown(13, "WMark"));
    }
}

}  // namespace
