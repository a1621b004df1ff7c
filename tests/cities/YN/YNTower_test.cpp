// Yunnan's tower lights (slot 2, panel 4) on the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_TD_YN.h"
#include "cities/YN/TC_Game4_TD_YN.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

using engine::AdResult;

// Plays the tower lights: tower 0 is stopped in stage 1, then towers 1 and 2 in stage 2, each
// while its light shows the right colour (3, 4 and 1). StartLights gives the task, opens the panel
// from the tower and returns as the first light starts, so the colour changes can be timed from
// there. The tests advance by single frames where timing matters. totalSwitch tells whether the
// lights run; the end of the task, a time-out or an ad turns it off.
constexpr int kSlot = 2;
constexpr const char* kPanel = "TC_Game4_TD_YN";

class YNTower : public ynscene::YNSceneTest {
protected:
    // Slot 2 given, the tower tapped, and its count-down run: the lights on.
    bool StartLights() {
        task_ = Start<AT_IssueTask_TD_YN>(kSlot);
        panel_ = Get<TC_Game4_TD_YN>(Panel(kPanel));
        if (!task_ || !panel_) return false;
        StepSeconds(2.5);
        Tap("yn_tower");
        // Steps by single frames to return in the very frame the light starts; a longer step would
        // spoil the timings measured next. The limit of 600 frames keeps a light that never starts
        // from hanging the test.
        for (int f = 0; f < 600 && !panel_->isOn[0]; ++f) StepFrames(1);
        return panel_->isOn[0];
    }
    // Tower k stopped by a tap on its button once it shows `colour`.
    void StopOn(int k, int colour) {
        // The tap follows in the same frame the colour is seen, before the light can change again.
        ASSERT_TRUE(StepUntil([&] { return Shows(k) == colour; }, 4)) << k << " " << colour;
        ASSERT_TRUE(
            TapPanel(kPanel, (k == 0 ? "stage_1/btn_" : "stage_2/btn_") + std::to_string(k)));
    }
    // The colour light k shows (-1: still the first sprite).
    int Shows(int k) const {
        // Searches only the colors list, by sprite. Before the first change the light has a sprite
        // that is not in it, hence -1.
        const auto& sprite = panel_->colorImgs[k]->GetSprite();
        for (size_t c = 0; c < panel_->colors.size(); ++c)
            if (panel_->colors[c] == sprite) return static_cast<int>(c);
        return -1;
    }
    // Game seconds until light k next changes (limit 5 s).
    double UntilChange(int k) {
        const int from = Shows(k);
        double t = 0;
        // A light that never changes ends the loop at about 5 s, far from any time the tests
        // expect.
        while (Shows(k) == from && t < 5) {
            StepFrames(1);
            t += 1.0 / 60;
        }
        return t;
    }

    AT_IssueTask_TD_YN* task_ = nullptr;
    TC_Game4_TD_YN* panel_ = nullptr;
};

TEST_F(YNTower, TheFirstLightCyclesAloneEveryFixedTwentySixStepsFromItsFirstColour) {
    ASSERT_TRUE(StartLights());
    // 26 steps of 0.02 s make 0.52 s. The 0.03 s allowed covers the frames, which are 1/60 s long
    // and do not meet that moment exactly.
    EXPECT_NEAR(UntilChange(0), 0.52, 0.03);
    EXPECT_EQ(Shows(0), 0) << "colour 0 first";
    // At c = 5 the expected colour is 5 % 5 = 0, so the loop also sees the light start its round
    // again.
    for (int c = 1; c < 6; ++c) {
        EXPECT_NEAR(UntilChange(0), 0.52, 0.03) << c;
        EXPECT_EQ(Shows(0), c % 5);
    }
    EXPECT_EQ(Shows(1), -1) << "the second stage waits";
    EXPECT_EQ(Shows(2), -1);
}

TEST_F(YNTower, RightStopsInBothStagesWinAndTheTowerOpensNothingAfter) {
    ASSERT_TRUE(StartLights());
    StopOn(0, 3);
    EXPECT_TRUE(panel_->result[0]);
    EXPECT_FALSE(ShownAt(Panel(kPanel) + "/main/stage_1"));
    EXPECT_TRUE(ShownAt(Panel(kPanel) + "/main/stage_2"));
    EXPECT_NEAR(UntilChange(1), 0.42, 0.06) << "towers 1 and 2 start from their timers at 0";
    StopOn(1, 4);
    StopOn(2, 1);
    // The last right stop wins at once; no time is stepped in between.
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 4));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
    EXPECT_FALSE(panel_->totalSwitch);
    Tap("yn_tower");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
}

TEST_F(YNTower, ARetryStartsAgainFromTheFirstStageAndKeepsTheRightStops) {
    ASSERT_TRUE(StartLights());
    StopOn(0, 3);
    StopOn(1, 4);
    // Only this stop is wrong: tower 2 needs colour 1.
    StopOn(2, 3);
    ASSERT_NO_FATAL_FAILURE(
        CloseFailureSaying(TC_Game4_TD_YN::kFailText, TC_Game4_TD_YN::kAgainText));
    AnswerAgain(true, 0);
    // Again by single frames, so that the time to the next change is measured from the moment
    // stage 1 comes back.
    for (int f = 0; f < 120 && !ShownAt(Panel(kPanel) + "/main/stage_1"); ++f) StepFrames(1);
    EXPECT_TRUE(ShownAt(Panel(kPanel) + "/main/stage_1"));
    EXPECT_FALSE(ShownAt(Panel(kPanel) + "/main/stage_2"));
    EXPECT_NEAR(UntilChange(0), 0.52, 0.03) << "no second count-down";
    EXPECT_EQ(Shows(0), 0) << "colour 0 at the first change";
    // Tower 0 has to be stopped again although it was right before. Tower 1 is left alone, so the
    // win depends on its earlier result.
    StopOn(0, 3);
    StopOn(2, 1);
    EXPECT_TRUE(Success()->IsOpen()) << "tower 1's right stop was kept";
}

TEST_F(YNTower, AStopBeforeTheFirstChangeIsWrongAndGivingUpFailsTheTask) {
    ASSERT_TRUE(StartLights());
    // Tapped before any change, while the light still has its first sprite. This must count as a
    // wrong stop, even though imgPos reads 0.
    ASSERT_TRUE(TapPanel(kPanel, "stage_1/btn_0"));
    EXPECT_EQ(panel_->imgPos[0], 0);
    ASSERT_NO_FATAL_FAILURE(
        CloseFailureSaying(TC_Game4_TD_YN::kFailText, TC_Game4_TD_YN::kAgainText));
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
    Tap("yn_tower");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
}

TEST_F(YNTower, TheLightsStandStillWhileASkipAdPlaysAndAWatchedOneShowsTheRightColours) {
    ASSERT_TRUE(StartLights());
    // Past the first change at 0.52 s, so the light already shows a colour when the ad comes.
    StepSeconds(0.6);
    NextAd(AdResult::Skipped);
    ASSERT_TRUE(PressAt(Panel(kPanel) + "/main/btn_Skip"));
    // Checked right after the press, while the ad is still playing.
    EXPECT_FALSE(panel_->totalSwitch);
    StepSeconds(0.6);
    EXPECT_TRUE(panel_->totalSwitch) << "an unwatched ad lets them run again";
    EXPECT_FALSE(task_->isTaskEnd);
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(Panel(kPanel) + "/main/btn_Skip"));
    StepSeconds(0.6);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(panel_->totalSwitch);
    EXPECT_EQ(Shows(0), 3);
    // Towers 1 and 2 are compared with their own sprite lists, colors1 and colors2, because Shows
    // looks only in colors.
    EXPECT_EQ(panel_->colorImgs[1]->GetSprite(), panel_->colors1[4]);
    EXPECT_EQ(panel_->colorImgs[2]->GetSprite(), panel_->colors2[1]);
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 4));
}

TEST_F(YNTower, ATimeOutStopsTheLightsClosesThePanelAndTakesTheTowersTap) {
    ASSERT_TRUE(StartLights());
    task_->TaskTimeOut();
    // The lights stop within the call itself; only closing the panel takes time.
    EXPECT_FALSE(panel_->totalSwitch);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
    Tap("yn_tower");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
}

}  // namespace
