/*
 * Plays slot 7's locked box, which involves three parts: the task, panel 7 with the giver and the
 * box, and the window with four digit wheels. The door opens the panel without the task, but the
 * box answers only after the giver has granted it. From there a test dials a code, confirms it or
 * watches the ad, and steps past the pop-ups to see how the task ended. Several tests call a
 * window's method directly where its button no longer answers, to show that the method keeps the
 * rule by itself.
 */
#include "cities/SZ/SZ_TC_07_ChooseNumberPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SZ/SZ_AT07.h"
#include "cities/SZ/SZ_TC_07.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

using szscene::kNumberWindow;
using szscene::kPanel7;

class SZNumberBoxTest : public szscene::SZSceneTest {
protected:
    void SetUp() override {
        SZSceneTest::SetUp();
        Visit();
        task_ = TaskAt<SZ_AT07>(7);
        panel_ = PanelOf<SZ_TC_07>("SZ_TC_07");
        window_ = PanelOf<SZ_TC_07_ChooseNumberPanel>("SZ_TC_07_ChooseNumberPanel");
        ASSERT_TRUE(task_ && panel_ && window_);
        Tap("door_7");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel7)) << "the door opens panel 7 at any time";
    }
    // Must come before Dial and Confirm, as the wheels and their buttons can be pressed only in
    // the open window.
    void GrantAndOpen() {
        Ask(kPanel7 + "giver_7", 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_TRUE(PressAt(kPanel7 + "box"));
        StepSeconds(0.5);
        ASSERT_TRUE(window_->IsOpen());
    }
    void Dial(const std::string& code) {
        for (int k = 0; k < 4; ++k) {
            // The wheels turn upwards only, so a lower digit is reached over 9. From 7 to 3 that
            // is (3 - 7 + 10) % 10 = 6 presses: 8, 9, 0, 1, 2, 3. A wheel already on its digit
            // gets none.
            const int steps = ((code[k] - '0') - window_->Wheel(k) + 10) % 10;
            PressTimes(kNumberWindow + "wheel_" + std::to_string(k), steps);
        }
    }
    bool Confirm() { return PressAt(kNumberWindow + "btn_Confirm"); }
    // Asks for both pictures, so that an open box drawn over a closed one does not pass.
    bool BoxShowsOpen() const {
        return ShownAt(kPanel7 + "box/open") && !ShownAt(kPanel7 + "box/closed");
    }
    bool BoxLive() const { return panel_->boxButton->IsInteractable(); }
    bool CloseAnswers() const {
        return panel_->obj_Close->GetComponent<engine::Button>()->IsInteractable();
    }

    SZ_AT07* task_ = nullptr;
    SZ_TC_07* panel_ = nullptr;
    SZ_TC_07_ChooseNumberPanel* window_ = nullptr;
};

TEST_F(SZNumberBoxTest, BeforeTheTaskTheBoxIsClosedAndDeadAndThePanelCloses) {
    EXPECT_FALSE(BoxShowsOpen());
    // The press itself is refused, as the box is not interactable before the grant.
    EXPECT_FALSE(PressAt(kPanel7 + "box"));
    EXPECT_FALSE(window_->IsOpen());
    ASSERT_TRUE(PressAt(kPanel7 + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel7));
}

TEST_F(SZNumberBoxTest, TheRightCodeOpensTheBoxAndThePanelStaysShutUntilTheSouvenir) {
    log_.Clear();
    GrantAndOpen();
    // The giver's steps as logged: asked for a slot, granted.
    std::vector<std::string> steps;
    // Keeps the lines that are a single character from 1 to 4 and passes over the rest of the log.
    // The log was cleared before the grant so that earlier steps do not count.
    for (const auto& line : log_.Lines())
        if (line.text.size() == 1 && line.text[0] >= '1' && line.text[0] <= '4')
            steps.push_back(line.text);
    EXPECT_EQ(steps, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(window_->Code(), "0000");
    // Ten presses are a full round and bring the wheel back to where it was.
    PressTimes(kNumberWindow + "wheel_0", 10);
    EXPECT_EQ(window_->Wheel(0), 0) << "9 steps on to 0";
    Dial("6837");
    EXPECT_EQ(window_->Code(), "6837");
    ASSERT_TRUE(Confirm());
    EXPECT_FALSE(ShownAt(kNumberWindow + "btn_Skip"));
    ASSERT_TRUE(Success()->IsOpen());
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(BoxShowsOpen());
    EXPECT_FALSE(BoxLive());
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_FALSE(task_->CheckingIsCanCloseTC());
    EXPECT_FALSE(CloseAnswers());
    // The close button is dead here, so the call goes past it and shows that the lock sits in the
    // closing too.
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kPanel7)) << "locked between the win and the souvenir";
    ASSERT_TRUE(TakeReward(kPanel7 + "giver_7", *task_));
    EXPECT_TRUE(CloseAnswers());
}

TEST_F(SZNumberBoxTest, AWrongCodeFailsTheTaskWithAnEmptyReasonAndNoRetry) {
    GrantAndOpen();
    // Only the last digit is off by one, so a check of fewer than four digits would let it
    // through.
    Dial("6838");
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(CloseFailure(2, kNoRetry, 0.6), "");
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(7));
    EXPECT_FALSE(BoxShowsOpen());
    EXPECT_FALSE(BoxLive());
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_TRUE(CloseAnswers());
}

TEST_F(SZNumberBoxTest, TheWheelsKeepTheirDigitsOverAClosing) {
    GrantAndOpen();
    // Digits other than 0 show that reopening does not reset the wheels to "0000".
    Dial("1200");
    ASSERT_TRUE(PressAt(kNumberWindow + "btn_Close"));
    StepSeconds(0.6);
    EXPECT_FALSE(window_->IsOpen());
    ASSERT_TRUE(PressAt(kPanel7 + "box"));
    StepSeconds(0.5);
    EXPECT_EQ(window_->Code(), "1200");
}

TEST_F(SZNumberBoxTest, ARefusedAdLeavesTheWheelsAndAWatchedOneShowsTheCodeAndWins) {
    GrantAndOpen();
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kNumberWindow + "btn_Skip"));
    StepSeconds(0.5);
    // The refused ad leaves both the code and the skip button, so the player can try again.
    EXPECT_EQ(window_->Code(), "0000");
    EXPECT_TRUE(ShownAt(kNumberWindow + "btn_Skip"));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kNumberWindow + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_EQ(window_->Code(), "6837");
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(BoxShowsOpen());
    EXPECT_FALSE((log_.Contains("看广告成功") || log_.Contains("看广告失败")));
}

TEST_F(SZNumberBoxTest, ATimeOutClosesTheOpenWindowAndAConfirmAfterItCountsNothing) {
    GrantAndOpen();
    // The right code is dialled before the time-out, so the confirm below would win if the task
    // still ran.
    Dial("6837");
    task_->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_FALSE(window_->IsOpen());
    EXPECT_FALSE(BoxLive());
    // Called directly because the window is closed and its button out of reach. The 3.5 s after it
    // would cover a success pop-up and the completion behind it.
    window_->Btn_ClickComfirm();
    StepSeconds(3.5);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_FALSE(BoxShowsOpen());
    EXPECT_FALSE(task_->IsTaskCompleted());
    // A single failure shows that the late confirm did not report the task a second time.
    EXPECT_EQ(FailCount(7), 1);
}

}  // namespace
