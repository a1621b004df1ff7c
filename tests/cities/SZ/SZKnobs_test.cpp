/*
 * Plays the four-knob puzzle of panel 5, first as plain arithmetic on steps and links and then by
 * taps in the loaded scene. The fixture gets the task granted before the door opens the panel, so
 * each scene test starts with the shipped knob positions. A tap changes the logical positions at
 * once, while the drawn angles follow over about 0.4 s and the win is decided only at the end of
 * that turn. The times stepped between taps and checks therefore decide what a test sees.
 */
#include "cities/SZ/SZ_TC_05.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SZ/SZ_AT05.h"
#include "cities/SZ/SZ_TC_05_RotateModule.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

using szscene::kPanel5;
using Knob = SZ_TC_05_RotateModule;

TEST(SZKnobSteps, APositionCountIsAFullTurnOverTheStepAndTheLastWrapsToZero) {
    struct Case {
        int step, positions;
    };
    // The count is 360 over the step, so 45 gives 8. A step of 0 must give one position instead of
    // dividing by zero.
    for (const Case& c : std::vector<Case>{{90, 4}, {60, 6}, {45, 8}, {1, 360}, {0, 1}})
        EXPECT_EQ(Knob::PositionCount(c.step), c.positions) << c.step;
    struct Turn {
        int current, step, next;
    };
    // At 90 degrees the positions run from 0 to 3, so 3 goes on to 0; at 1 degree 359 is the last.
    for (const Turn& t :
         std::vector<Turn>{{3, 90, 0}, {2, 90, 3}, {5, 60, 0}, {7, 45, 0}, {359, 1, 0}, {0, 1, 1}})
        EXPECT_EQ(Knob::NextPosition(t.current, 1, t.step), t.next)
            << t.current << " at " << t.step;
}

TEST(SZKnobSteps, KnobOneTurnsWithItsNeighboursAndTheNeighboursWithKnobOne) {
    // The list leaves out the knob itself. Knobs 0, 1 and 2 form a chain and knob 3 stands apart;
    // 9 is no knob and also gives an empty list.
    EXPECT_EQ(SZ_TC_05::LinkedKnobs(0), std::vector<int>{1});
    EXPECT_EQ(SZ_TC_05::LinkedKnobs(1), (std::vector<int>{0, 2}));
    EXPECT_EQ(SZ_TC_05::LinkedKnobs(2), std::vector<int>{1});
    EXPECT_TRUE(SZ_TC_05::LinkedKnobs(3).empty());
    EXPECT_TRUE(SZ_TC_05::LinkedKnobs(9).empty());
}

class SZKnobsTest : public szscene::SZSceneTest {
protected:
    void SetUp() override {
        SZSceneTest::SetUp();
        Visit();
        task_ = TaskAt<SZ_AT05>(5);
        panel_ = PanelOf<SZ_TC_05>("SZ_TC_05");
        ASSERT_TRUE(task_ && panel_);
        Tap("door_5");
        StepSeconds(0.5);
        ASSERT_FALSE(ShownAt(kPanel5)) << "the door waits for the task";
        Ask(5, 0.5);
        ASSERT_TRUE(task_->CanClickElment());
        Tap("door_5");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel5));
    }
    static std::string KnobPath(int k) { return kPanel5 + "knob_" + std::to_string(k); }
    bool TapKnob(int k) { return PressAt(KnobPath(k)); }
    std::vector<int> Positions() const {
        std::vector<int> out;
        for (const auto& h : panel_->RotateModules) out.push_back(h->Position());
        return out;
    }
    float Angle(int k) const { return At(KnobPath(k) + "/rotate")->LocalEulerAngles().z; }

    SZ_AT05* task_ = nullptr;
    SZ_TC_05* panel_ = nullptr;
};

TEST_F(SZKnobsTest, ATapTurnsTheLinkedKnobsTogetherAndTapsMeanwhileAreIgnored) {
    // The numbers expected in the scene tests are worked out from this start and change with the
    // scene's data.
    ASSERT_EQ(Positions(), (std::vector<int>{2, 1, 3, 3}));
    EXPECT_TRUE(ShownAt(KnobPath(0) + "/error"));
    ASSERT_TRUE(TapKnob(1));
    // Knob 1 takes 0 and 2 along: 2 to 3, 1 to 2 and 3 to 0. No time has been stepped yet, so this
    // is the state at the tap itself.
    EXPECT_EQ(Positions(), (std::vector<int>{3, 2, 0, 3})) << "knob 2 at 3 turns on to 0";
    EXPECT_FALSE(ShownAt(KnobPath(2) + "/error")) << "knob 2 is home";
    TapKnob(3);
    TapKnob(0);
    StepSeconds(0.1);
    EXPECT_EQ(Positions(), (std::vector<int>{3, 2, 0, 3})) << "taps during the turn are ignored";
    StepSeconds(0.3);
    // Position 2 at 90 degrees a step is 180.
    EXPECT_NEAR(Angle(1), 180, 0.5);
    // Adding 360 before the remainder lets a full turn count as home whether the angle reads 0 or
    // 360.
    EXPECT_NEAR(std::fmod(Angle(2) + 360, 360), 0, 0.5) << "270 turned on by 90";
    TapKnob(3);
    StepSeconds(0.4);
    EXPECT_EQ(Positions(), (std::vector<int>{3, 2, 0, 0})) << "knob 3 turns alone";
    EXPECT_FALSE(Success()->IsOpen());
}

TEST_F(SZKnobsTest, ThePuzzleIsSolvedAtTheEndOfTheTurnThatBringsEveryKnobHome) {
    // From {2, 1, 3, 3} the taps give {3, 2, 3, 3}, {0, 3, 3, 3} and {0, 0, 0, 3}, which leaves
    // knob 3 as the last one away from home. The 0.4 s after each tap lets its turn end, since a
    // tap during a turn would be lost.
    for (int k : {0, 0, 2}) {
        TapKnob(k);
        StepSeconds(0.4);
    }
    EXPECT_FALSE(Success()->IsOpen());
    TapKnob(3);
    StepSeconds(0.2);
    EXPECT_FALSE(Success()->IsOpen()) << "decided when the turn ends";
    StepSeconds(0.2);
    ASSERT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(panel_->isGameOver);
    StepSeconds(3.8);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt(kPanel5));
    EXPECT_TRUE(ShownAt("fountain_5"));
    Tap("door_5");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel5)) << "the door is done with";
}

TEST_F(SZKnobsTest, KnobsStartingHomeAreNotSolvedBeforeATurnEnds) {
    for (int k = 0; k < 4; ++k)
        panel_->RotateModules[k]->InitMoudle(0, 0, panel_->perRotateVlaue, k, *panel_);
    StepSeconds(1);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_FALSE(panel_->isGameOver);
}

TEST_F(SZKnobsTest, ARefusedAdLeavesTheKnobsAndAWatchedOneTurnsThemHomeAndWins) {
    // The ad's result has to be set before the press that asks for the ad.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kPanel5 + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_EQ(Positions(), (std::vector<int>{2, 1, 3, 3}));
    EXPECT_FALSE(Success()->IsOpen());
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel5 + "btn_Skip"));
    StepSeconds(0.8);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(std::fmod(Angle(k) + 360, 360), 0, 0.5) << k;
        EXPECT_FALSE(ShownAt(KnobPath(k) + "/error")) << k;
    }
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE((log_.Contains("看广告成功") || log_.Contains("看广告失败")));
}

TEST_F(SZKnobsTest, ATimeOutClosesThePanelAndATurnEndingAfterItWinsNothing) {
    for (int k : {0, 0, 2}) {
        TapKnob(k);
        StepSeconds(0.4);
    }
    TapKnob(3);  // the solving turn
    // The time-out falls into the running turn, and the 0.6 s stepped next reach past the turn's
    // end, so that end meets a task that is already over.
    task_->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt(kPanel5));
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt("fountain_5"));
    Tap("door_5");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel5));
}

}  // namespace
