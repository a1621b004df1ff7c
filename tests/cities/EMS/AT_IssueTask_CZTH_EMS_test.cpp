/*
 * Plays the tea-order riddle of slot 5 in the shipped scene: six orders show one after another, a
 * tea order has to be answered by tapping its guest, and a dish order has to be left alone. Each
 * play first sets the clock that fresh random generators read, so that its shuffle can be
 * repeated, then loads the scene and taps the giver. ReachTurn then walks from order to order
 * while the tests tap, wait and read the task's own fields. The clock source is static state that
 * outlives a test, so the fixture clears it afterwards.
 */
#include "cities/EMS/AT_IssueTask_CZTH_EMS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "level/chat/NormalChatModel.h"
#include "tests/cities/EMS/EMSRiddleFixture.h"

namespace {

using emsriddle::EMSRiddleTest;
using Orders = AT_IssueTask_CZTH_EMS;

// The rule for a playable row: six orders, exactly two of them tea, and never two tea orders in a
// row. The kinds of the other four are not looked at.
bool Valid(const std::vector<int>& a) {
    if (std::count(a.begin(), a.end(), Orders::kTea) != 2 || a.size() != 6) return false;
    for (size_t i = 1; i < a.size(); ++i)
        if (a[i] == Orders::kTea && a[i - 1] == Orders::kTea) return false;
    return true;
}

class OrdersTest : public EMSRiddleTest {
protected:
    // Clears the clock source before the base class tears down, since a seeded clock left in place
    // would carry over into later tests.
    void TearDown() override {
        engine::RandomGenerator::SetClockSource({});
        EMSRiddleTest::TearDown();
    }
    AT_IssueTask_CZTH_EMS* Game() { return Get<AT_IssueTask_CZTH_EMS>("task_5"); }
    static engine::Node* Waiter() { return At("EMS_PaoTang"); }
    // The clock fresh generators read starts at `seed`, as the game's --seed sets it.
    static void SeedClock(uint64_t seed) {
        // Each read returns the next number, so generators created one after another get different
        // seeds while the whole sequence still depends on `seed` alone.
        engine::RandomGenerator::SetClockSource([tick = seed]() mutable { return tick++; });
    }
    // The clock has to be set before the giver is tapped, because the order row checked here is
    // the shuffled one.
    void Start(uint64_t seed) {
        SeedClock(seed);
        LoadRiddles();
        TapGiver(5);
        ASSERT_TRUE(Game()->isClick);
        ASSERT_TRUE(Valid(Game()->randomArray));
    }
    bool IsTea(int turn) { return Game()->randomArray[turn] == Orders::kTea; }
    // The index of the first order of this kind, or the row's size when there is none.
    int FirstTurn(int kind) {
        const auto& a = Game()->randomArray;
        return static_cast<int>(std::find(a.begin(), a.end(), kind) - a.begin());
    }
    // Steps until turn `turn`'s order shows.
    void ReachTurn(int turn) {
        // A game that is over also ends the wait, so a lost game is reported by the next check and
        // not by a 25 s time-out.
        ASSERT_TRUE(StepUntil([&] { return Game()->idx == turn || Game()->isGameover; }, 25));
        ASSERT_FALSE(Game()->isGameover);
        StepSeconds(0.1);
    }
};

TEST_F(OrdersTest, ShufflesHoldTwoTeaOrdersApartAndFollowTheClock) {
    std::set<std::vector<int>> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SeedClock(seed);
        std::vector<int> a = {0, 0, 1, 1, 1, 1};
        Orders::RandomArrayOrder(a);
        EXPECT_TRUE(Valid(a)) << seed;
        seen.insert(a);
        // The first shuffle has already moved the clock on, so it has to be wound back to `seed`
        // before the repeat.
        SeedClock(seed);
        std::vector<int> again = {0, 0, 1, 1, 1, 1};
        Orders::RandomArrayOrder(again);
        EXPECT_EQ(again, a) << "the same clock, the same orders";
    }
    // Two tea orders can take 15 pairs of places among six, and 5 of those pairs are neighbours,
    // which leaves 10 rows.
    EXPECT_EQ(seen.size(), 10u) << "every arrangement of two apart tea orders turns up";
    // A clock that does not move between retries must not repeat a rejected order for ever.
    engine::RandomGenerator::SetClockSource([] { return uint64_t{7}; });
    for (int i = 0; i < 20; ++i) {
        std::vector<int> a = {0, 0, 1, 1, 1, 1};
        Orders::RandomArrayOrder(a);
        EXPECT_TRUE(Valid(a));
    }
}

TEST_F(OrdersTest, ServingEveryTeaOrderAndNoDishCompletesAfterTheSixthTurn) {
    // Until the last turn has been a tea order and a dish order.
    std::set<int> lastKinds;
    for (uint64_t seed = 1; seed <= 20 && lastKinds.size() < 2; ++seed) {
        SCOPED_TRACE(seed);
        Start(seed);
        const engine::Vec3 home = Waiter()->Position();
        for (int turn = 0; turn < Orders::kTurns; ++turn) {
            ReachTurn(turn);
            NormalChatModel* bubble = Game()->model.Get();
            ASSERT_TRUE(bubble);
            const int guest = Orders::GuestOf(turn);
            EXPECT_NEAR(bubble->GetNode()->Position().x, At(Item(5, guest))->Position().x, 0.5);
            // A dish order is left to run out; the next ReachTurn, or the wait after the loop,
            // covers that time.
            if (!IsTea(turn)) continue;
            TapItem(5, guest);
            TapItem(5, guest);  // answered already: nothing more
            StepSeconds(0.6);
            EXPECT_EQ(Waiter()->Position(), At("cup_" + std::to_string(guest))->Position());
            EXPECT_TRUE(At("EMS_PaoTang/pour")->ActiveSelf());
            EXPECT_FALSE(At("EMS_PaoTang/walk")->ActiveSelf());
            // The pour ends the answered order before its 3 s are up.
            if (turn < Orders::kTurns - 1) {
                // The order has shown for about 0.7 s by now, so even the full 1.5 s wait ends
                // near 2.2 s. An order that merely ran out could not pass this.
                EXPECT_TRUE(StepUntil([&] { return Game()->idx == turn + 1; }, 1.5));
            }
        }
        // Long enough for a last dish order to run out its 3 s.
        ASSERT_TRUE(StepUntil([&] { return Game()->isTaskEnd; }, 5));
        EXPECT_TRUE(log_.Contains("成就完成"));
        // Failure events carry slot + 15 * city, here 5 + 15 * 2 = 35.
        EXPECT_EQ(CountEvents("jnp_sb_n 35"), 0u);
        StepSeconds(2);
        EXPECT_EQ(Waiter()->Position(), home);
        EXPECT_TRUE(At("EMS_PaoTang/walk")->ActiveSelf());
        lastKinds.insert(Game()->randomArray[Orders::kTurns - 1]);
    }
    EXPECT_EQ(lastKinds.size(), 2u) << "the sixth turn completes whatever its kind";
}

TEST_F(OrdersTest, AWrongTapOrAnUnansweredTeaOrderFails) {
    enum Play { TapDuringDish, TapWrongGuestForTea, LetTeaRunOut };
    for (Play play : {TapDuringDish, TapWrongGuestForTea, LetTeaRunOut}) {
        SCOPED_TRACE(play);
        // The same seed gives all three plays the same row, so only the chosen mistake differs.
        Start(5);
        const int turn = FirstTurn(play == TapDuringDish ? Orders::kDish : Orders::kTea);
        // The turns before the tested one are played correctly: tea is served and dishes are left
        // alone.
        for (int t = 0; t < turn; ++t) {
            ReachTurn(t);
            if (IsTea(t)) TapItem(5, Orders::GuestOf(t));
        }
        ReachTurn(turn);
        const int guest = Orders::GuestOf(turn);
        if (play == TapDuringDish) {
            TapItem(5, guest);
            EXPECT_TRUE(Game()->isTaskEnd) << "at once";
        } else if (play == TapWrongGuestForTea) {
            // The modulo wraps the last guest round to guest 0, so the tapped seat exists.
            TapItem(5, (guest + 1) % Orders::kGuests);
            EXPECT_TRUE(Game()->isTaskEnd) << "at once";
        } else {
            // With the 0.1 s from ReachTurn the order has shown for 2.6 s, short of its 3 s; the
            // wait below reaches 4.1 s.
            StepSeconds(2.5);
            EXPECT_FALSE(Game()->isTaskEnd) << "the order still shows";
            ASSERT_TRUE(StepUntil([&] { return Game()->isTaskEnd; }, 1.5));
        }
        for (int i = 0; i < Orders::kGuests; ++i)
            EXPECT_TRUE(Get<AT_TaskItem>(Item(5, i))->chatStr.empty()) << "every failure clears";
        EXPECT_TRUE(Game()->isGameover);
        ExpectFailedOnce(5);
        // Longer than one order lasts, so a turn timer still running after the failure would have
        // moved idx.
        StepSeconds(4);
        EXPECT_EQ(Game()->idx, turn) << "no later turn";
    }
}

TEST_F(OrdersTest, ADishOrderLeftAloneMovesToTheNextTurn) {
    Start(9);
    // This is turn 0 or 1, as tea orders are never neighbours, so a next turn exists.
    const int turn = FirstTurn(Orders::kDish);
    for (int t = 0; t < turn; ++t) {
        ReachTurn(t);
        if (IsTea(t)) TapItem(5, Orders::GuestOf(t));
    }
    ReachTurn(turn);
    StepSeconds(2.5);
    EXPECT_EQ(Game()->idx, turn);
    ASSERT_TRUE(StepUntil([&] { return Game()->idx == turn + 1; }, 1.5));
    EXPECT_FALSE(Game()->isTaskEnd);
    EXPECT_TRUE(Game()->model.Get()) << "the next order shows";
}

TEST_F(OrdersTest, AuthoredDataThatWouldCrashOrNeverShuffleFallsBackToTheDefaults) {
    // Four tea orders among six can never be kept apart, since at most three fit, so reshuffling
    // such a row would not end. Turn 6 lies past the last index, 5.
    struct Case {
        const char* what;
        std::vector<int> orders;
        std::vector<std::string> strs;
        int idx;
    } cases[] = {
        {"five orders", {0, 1, 0, 1, 1}, {"a", "b"}, 0},
        {"four tea orders", {0, 0, 0, 0, 1, 1}, {"a", "b"}, 0},
        {"an unknown kind", {0, 2, 0, 1, 1, 1}, {"a", "b"}, 0},
        {"one text", {0, 0, 1, 1, 1, 1}, {"a"}, 0},
        {"a turn past the last", {0, 0, 1, 1, 1, 1}, {"a", "b"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedClock(3);
        LoadRiddles();
        // The fields are overwritten between the load and the tap on the giver, because starting
        // the game is what checks and repairs them.
        Game()->randomArray = c.orders;
        Game()->strs = c.strs;
        Game()->idx = c.idx;
        TapGiver(5);
        ASSERT_TRUE(Game()->isClick);
        EXPECT_TRUE(Valid(Game()->randomArray));
        EXPECT_EQ(Game()->strs.size(), 2u);
        EXPECT_EQ(Game()->idx, 0);
        EXPECT_TRUE(Game()->model.Get()) << "the first order shows";
    }
}

}  // namespace
