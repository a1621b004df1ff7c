/*
 * Checks that DigitWheel shows one digit object at a time, counts round from 9 to 0 and compares a
 * row of wheels with a code. The tests keep the node list they hand to a wheel and read the active
 * nodes back from it, so the wheel's count and what is on view are checked separately.
 */
#include "level/minigames/DigitWheel.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestEngine.h"

namespace {

class DigitWheelTest : public qvtest::EngineTest {
protected:
    // `count` digit objects, all shown to begin with.
    std::vector<engine::Handle<engine::Node>> Digits(int count) {
        std::vector<engine::Handle<engine::Node>> out;
        engine::Node* wheel = engine::Node::Create("wheel");
        for (int d = 0; d < count; ++d)
            out.emplace_back(engine::Node::Create("num_" + std::to_string(d), wheel));
        return out;
    }
    // Returns a list rather than one digit, so that two digits shown together, or none, can be
    // told apart. Emptied handles are skipped.
    static std::vector<int> ShownOf(const std::vector<engine::Handle<engine::Node>>& digits) {
        std::vector<int> shown;
        for (size_t d = 0; d < digits.size(); ++d)
            if (digits[d] && digits[d]->ActiveSelf()) shown.push_back(static_cast<int>(d));
        return shown;
    }
};

TEST_F(DigitWheelTest, TurnsCountRoundAndShowOneDigitAtATime) {
    auto digits = Digits(10);
    DigitWheel wheel(digits);
    EXPECT_EQ(ShownOf(digits), std::vector<int>{0}) << "a new wheel shows 0 alone";
    struct Case {
        int turns, shown;
    };
    // Carries on over the cases, so turns are totals: {13, 3} adds three turns to the ten already
    // made, and 13 turns leave 3 on view.
    int done = 0;
    for (const Case& c : std::vector<Case>{{1, 1}, {9, 9}, {10, 0}, {13, 3}, {20, 0}}) {
        for (; done < c.turns; ++done) wheel.Turn();
        EXPECT_EQ(wheel.Shown(), c.shown) << c.turns << " turns";
        EXPECT_EQ(ShownOf(digits), std::vector<int>{c.shown}) << c.turns << " turns";
    }
    wheel.SetTo(7);
    EXPECT_EQ(ShownOf(digits), std::vector<int>{7});
    wheel.SetTo(10);
    wheel.SetTo(-1);
    EXPECT_EQ(wheel.Shown(), 7) << "a digit outside 0..9 changes nothing";
    EXPECT_EQ(ShownOf(digits), std::vector<int>{7});
    EXPECT_TRUE(log_.Contains("无效数字 10"));
}

TEST_F(DigitWheelTest, ADamagedListIsLoggedAndStillTurns) {
    auto digits = Digits(6);
    // Five of the ten digits are left: 0 and 2 to 5.
    digits[1].Reset();
    DigitWheel wheel(digits);
    EXPECT_TRUE(log_.Contains("转轮应有10个数字，实际6"));
    for (int i = 0; i < 8; ++i) wheel.Turn();
    EXPECT_EQ(wheel.Shown(), 8) << "the count goes on past the missing objects";
    EXPECT_TRUE(ShownOf(digits).empty());
    // From 8, two turns go to 9 and round to 0, whose object exists and shows again.
    wheel.Turn();
    wheel.Turn();
    EXPECT_EQ(ShownOf(digits), std::vector<int>{0});
}

TEST_F(DigitWheelTest, WheelsReadACodeOnlyWhenEveryOneShowsItsDigit) {
    std::vector<DigitWheel> wheels;
    for (int k = 0; k < 3; ++k) wheels.emplace_back(Digits(10));
    // The other two wheels stay at the 0 they start with, so the row reads 0, 5, 0.
    wheels[1].SetTo(5);
    EXPECT_TRUE(DigitWheel::Reads(wheels, std::vector<int>{0, 5, 0}));
    EXPECT_FALSE(DigitWheel::Reads(wheels, std::vector<int>{0, 5, 1}));
    EXPECT_FALSE(DigitWheel::Reads(wheels, std::vector<int>{0, 5})) << "a code of another length";
}

}  // namespace
