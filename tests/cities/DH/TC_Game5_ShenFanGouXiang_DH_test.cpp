/*
 * Plays a four-wheel combination lock on a chest, from the tap that opens it to the chest standing
 * open with its souvenir. A shared rig presses the wheels and reads the digits back from the
 * objects on screen, so the lock's own counters can be checked against what a player sees. A table
 * of codes drives the turning rules; separate tests follow the success, closing and reopening, the
 * ad skip, the copied number and a later visit. Each test loads the scene first, then opens the
 * lock, and steps time by hand past the delays.
 */
#include "cities/DH/TC_Game5_ShenFanGouXiang_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DH/AT_TaskBase_SFGX_DH.h"
#include "engine/system/Application.h"
#include "tests/cities/DH/DHTentsFixture.h"

namespace {

using dhtents::DHTentsTest;

class ShenFanGouXiangRig : public DHTentsTest {
protected:
    void OpenLock() {
        Tap("Chest");
        StepSeconds(0.4);
        ASSERT_TRUE(Shown(lock()->main));
    }
    // Gives false once the lock is solved, since the wheels stop taking presses then; the code
    // test uses this to end its loop.
    bool Turn(int wheel) { return Press(lock()->mima_buttons[static_cast<size_t>(wheel)].Get()); }
    // The digit each wheel shows, read from its digit objects; -1 unless
    // exactly one of the wheel's digits shows.
    std::vector<int> ShownDigits() {
        std::vector<int> out;
        for (const auto& wheel : lock()->nums) {
            int shown = -1, count = 0;
            for (size_t d = 0; d < wheel.size(); ++d)
                if (Shown(wheel[d])) shown = static_cast<int>(d), ++count;
            out.push_back(count == 1 ? shown : -1);
        }
        return out;
    }
    // One live wheel is enough for true, so a false result means that every wheel is locked. The
    // tests take that as the sign of a solved lock, because it comes at once while the pop-up is
    // still 0.3 s away.
    bool WheelsPressable() {
        for (const auto& b : lock()->mima_buttons)
            if (b->Interactable()) return true;
        return false;
    }
    bool SkipShown() { return lock()->skipButton->GetNode()->ActiveSelf(); }
};

struct LockCase {
    const char* name;
    std::vector<int> password;
    std::vector<int> turns;   // wheels pressed, in order
    int solvedAfter;          // turns until the lock opens; -1: it stays shut
    std::vector<int> digits;  // the wheels afterwards
};

class ShenFanGouXiangCodeTest : public ShenFanGouXiangRig,
                                public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShenFanGouXiangCodeTest, OpensOnlyWhenATurnSetsTheCode) {
    const LockCase& c = GetParam();
    Load({}, c.password);
    OpenLock();
    EXPECT_TRUE(WheelsPressable()) << "no code is accepted before a turn";
    int solvedAt = -1;
    // The loop ends at the first refused turn, so solvedAt keeps the number of the turn that set
    // the code: with {1, 2, 3, 4} dialled wheel by wheel that is 1 + 2 + 3 + 4 = 10.
    for (size_t i = 0; i < c.turns.size() && Turn(c.turns[i]); ++i)
        if (solvedAt < 0 && !WheelsPressable()) solvedAt = static_cast<int>(i) + 1;
    EXPECT_EQ(solvedAt, c.solvedAfter);
    EXPECT_EQ(ShownDigits(), c.digits);
    // The counters hold digits and not press counts: after ten turns of one wheel its counter is 0
    // again.
    EXPECT_EQ(std::vector<int>(lock()->clickTimes.begin(), lock()->clickTimes.end()), c.digits);
    if (c.solvedAfter > 0) {
        EXPECT_FALSE(SkipShown());
    }
}

// In the overshoot case wheel 0 goes to 3, one past its digit, and wheel 1 to 1. Nine more turns
// bring wheel 0 through 9 and 0 to 2, so the lock opens on turn 3 + 1 + 9 = 13. The all-zero code
// matches from the start but counts only after a turn, hence ten turns of one wheel.
INSTANTIATE_TEST_SUITE_P(
    AllCodes, ShenFanGouXiangCodeTest,
    ::testing::Values(
        LockCase{"code_set_wheel_by_wheel",
                 {1, 2, 3, 4},
                 {0, 1, 1, 2, 2, 2, 3, 3, 3, 3},
                 10,
                 {1, 2, 3, 4}},
        LockCase{"one_turn_short", {1, 2, 3, 4}, {0, 1, 1, 2, 2, 2, 3, 3, 3}, -1, {1, 2, 3, 3}},
        LockCase{"the_tenth_turn_wraps_back",
                 {0, 0, 0, 1},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
                 11,
                 {0, 0, 0, 1}},
        LockCase{"zeros_need_a_full_turn",
                 {0, 0, 0, 0},
                 {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                 10,
                 {0, 0, 0, 0}},
        LockCase{"an_overshoot_goes_round_again",
                 {2, 1, 0, 0},
                 {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 13,
                 {2, 1, 0, 0}},
        LockCase{
            "a_damaged_code_is_padded_with_zeros", {7}, {0, 0, 0, 0, 0, 0, 0}, 7, {7, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

class ShenFanGouXiangTest : public ShenFanGouXiangRig {};

TEST_F(ShenFanGouXiangTest, TheSolvedLockOpensTheChestAfterTheSuccessPopUp) {
    Load({}, {1, 0, 0, 0});
    OpenLock();
    Turn(0);
    EXPECT_FALSE(WheelsPressable());
    StepSeconds(0.25);
    EXPECT_FALSE(Shown(sfgx()->baoxiang[1])) << "the pop-up comes 0.3 s after the turn";
    StepSeconds(3.5);
    // Entry 0 is the closed chest and goes. Entries 1 and 2 both show now, but entry 1 is gone on
    // a visit after the souvenir was taken, while entry 2 stays.
    EXPECT_FALSE(Shown(sfgx()->baoxiang[0]));
    EXPECT_TRUE(Shown(sfgx()->baoxiang[1]));
    EXPECT_TRUE(Shown(sfgx()->baoxiang[2]));
    EXPECT_TRUE(sfgx()->finishElement->MainObj()->ActiveSelf()) << "the souvenir shows";
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(lock()->main)) << "the panel closed";
    EXPECT_FALSE(sfgx()->elementContent_baoxiang[0]->Box2D()->Enabled())
        << "the open chest no longer opens the solved lock";
}

TEST_F(ShenFanGouXiangTest, TheWheelsKeepTheirDigitsWhenTheLockIsClosedAndOpenedAgain) {
    Load({}, {1, 2, 3, 4});
    OpenLock();
    Turn(1);
    Turn(1);
    Turn(3);
    lock()->CloseWindow();
    StepSeconds(0.4);
    OpenLock();
    EXPECT_EQ(ShownDigits(), (std::vector<int>{0, 2, 0, 1}));
}

TEST_F(ShenFanGouXiangTest, AWatchedAdSkipsTheLockAndAFailedOneChangesNothing) {
    Load({}, {1, 2, 3, 4});
    Tap("Chest");
    StepSeconds(0.2);
    EXPECT_FALSE(SkipShown()) << "the skip shows 0.35 s after the opening";
    StepSeconds(0.2);
    ASSERT_TRUE(SkipShown());

    NextAd(engine::AdResult::Failed);
    Press(lock()->skipButton.Get());
    StepSeconds(1);
    EXPECT_TRUE(WheelsPressable());
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));

    // The failed ad is used up, so another is loaded before the second try.
    ad_->LoadReward();
    StepFrames(2);
    NextAd(engine::AdResult::Completed);
    Press(lock()->skipButton.Get());
    StepSeconds(0.5);
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    EXPECT_FALSE(WheelsPressable());
    EXPECT_FALSE(SkipShown());
    StepSeconds(4);
    EXPECT_TRUE(Shown(sfgx()->baoxiang[1]));
    EXPECT_FALSE(Shown(lock()->main));
}

TEST_F(ShenFanGouXiangTest, CopyingTheNumberShowsTheToastAndPutsItOnTheClipboard) {
    SetTexts({{6, "号码已复制"}});
    Load();
    OpenLock();
    // One turn gives 1 0 0 0, which must not be the code that Load sets by default, or the wheels
    // would be locked below.
    Turn(0);
    Press(Get<engine::Button>("Lock/main/btn_Copy"));
    EXPECT_EQ(engine::Application::ClipboardText(), TC_Game5_ShenFanGouXiang_DH::kCopiedNumber);
    EXPECT_EQ(std::string(TC_Game5_ShenFanGouXiang_DH::kCopiedNumber).size(), 9u);
    EXPECT_EQ(ShownDigits(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_TRUE(WheelsPressable());
}

TEST_F(ShenFanGouXiangTest, AVisitAfterTheSouvenirWasTakenShowsTheOpenChestOnly) {
    // The first argument lists the slots already done, here the chest's own.
    Load({12});
    StepFrames(2);
    EXPECT_FALSE(Shown(sfgx()->baoxiang[0]));
    EXPECT_FALSE(Shown(sfgx()->baoxiang[1]));
    EXPECT_TRUE(Shown(sfgx()->baoxiang[2]));
    EXPECT_FALSE(sfgx()->elementContent_baoxiang[0]->Box2D()->Enabled());
}

}  // namespace
