#include "cities/TT/TC_Game0_XiuQiu_TT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TT/AT_IssueTask_XQ_TT.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace {

const std::string kPanel = "TC_Game0_XiuQiu_TT";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = kMain + "giver_0";
const std::string kTower = "task_0/TT_XiuQiuLou";

class TTBallThrowTest : public ttscene::TTSceneTest {
protected:
    void SetUp() override {
        TTSceneTest::SetUp();
        Finished({});
        LoadTT();
        panel_ = Get<TC_Game0_XiuQiu_TT>(kPanel);
        task_ = Get<AT_IssueTask_XQ_TT>("task_0");
        ASSERT_TRUE(panel_ && task_);
        Tap(kTower);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain + "btn_Throw")) << "the tower opens the panel at any time";
    }
    // The giver in the panel gives the task: the aim starts on line 0.
    void Grant() {
        Tap(kGiver);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // The lit lines, by index.
    std::vector<int> Lit() const {
        std::vector<int> out;
        for (int k = 0; k < 3; ++k)
            if (ShownAt(kMain + "lines/line_" + std::to_string(k))) out.push_back(k);
        return out;
    }
    bool Throw() { return PressAt(kMain + "btn_Throw"); }
    // Waits until line k is lit (within one round of the aim).
    void AimAt(int k) {
        // Comparing with the whole list also proves that the other two lines are dark. A round
        // takes 3 x 0.8 = 2.4 s, so 3 s is enough to meet any line once.
        ASSERT_TRUE(StepUntil([&] { return Lit() == std::vector<int>{k}; }, 3)) << k;
    }
    bool BallPlays(int clip) const {
        return panel_->ball->IsPlaying("ball" + std::to_string(clip));
    }
    bool CloseAnswers() const {
        return panel_->obj_Close->GetComponent<engine::Button>()->IsInteractable();
    }

    TC_Game0_XiuQiu_TT* panel_ = nullptr;
    AT_IssueTask_XQ_TT* task_ = nullptr;
};

TEST_F(TTBallThrowTest, TheAimRunsOnlyAfterTheGrantAndCyclesTheLinesEveryPointEightSeconds) {
    StepSeconds(1);
    EXPECT_TRUE(Lit().empty()) << "no aim before the grant";
    Throw();
    // Longer than the one second of flight, so a throw wrongly taken before the grant would have
    // landed and opened the failure pop-up by now.
    StepSeconds(1.2);
    EXPECT_FALSE(Failure()->IsOpen()) << "no throw before the grant";
    EXPECT_FALSE(BallPlays(1));

    Grant();
    for (int expect : {0, 1, 2, 0, 1}) {
        StepSeconds(0.05);
        EXPECT_EQ(Lit(), std::vector<int>{expect});
        StepSeconds(0.75);
    }
}

TEST_F(TTBallThrowTest, AThrowAtTheWrongManFailsOnceAndARetryAimsOnFromThatLine) {
    Grant();
    AimAt(0);
    ASSERT_TRUE(Throw());
    EXPECT_TRUE(BallPlays(1)) << "line 0 throws clip ball1";
    EXPECT_TRUE(panel_->isStop);
    StepSeconds(0.5);
    // This second press falls in mid-flight. It must neither move the aim nor start another ball.
    Throw();
    EXPECT_EQ(Lit(), std::vector<int>{0}) << "the aim stopped at the throw";
    // 0.5 + 0.6 = 1.1 s after the throw, just past the landing.
    StepSeconds(0.6);
    EXPECT_TRUE(Lit().empty()) << "the lines go out when the ball lands";
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(Failure()->txt_reason->GetText(), "绣球抛给了别的阿哥！");
    EXPECT_FALSE(task_->isTaskEnd);
    Throw();  // a throw while the pop-ups show does nothing
    CloseFailure();
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), "抛错人了，要再抛一次吗？");
    AnswerAgain(true, 0.8);
    EXPECT_FALSE(panel_->isStop);
    EXPECT_FALSE(BallPlays(1));
    // The ball has to be back at its start, with no clip playing, before the next throw can begin
    // from the right spot.
    EXPECT_EQ(panel_->ball->GetNode()->LocalPosition().x, TC_Game0_XiuQiu_TT::kBallStart.x);
    EXPECT_EQ(Lit(), std::vector<int>{0}) << "the retry aims on from the line thrown at";
    StepSeconds(0.85);
    EXPECT_EQ(Lit(), std::vector<int>{1});

    ad_->LoadReward();
    StepFrames(2);
    AimAt(2);
    ASSERT_TRUE(Throw());
    EXPECT_TRUE(BallPlays(3));
    CloseFailure();
    AnswerAgain(false, 0.8);
    // isTaskEnd is set after a failure as well as after a success, so the mark over the giver is
    // what tells the two apart.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(MarkShown(kGiver, "WMark"));
    EXPECT_TRUE(CloseAnswers()) << "a failed task leaves the panel free to close";
}

TEST_F(TTBallThrowTest, TheRightManCompletesAndTheCloseIsDeadUntilTheSouvenirIsTaken) {
    // The giver stands in the open panel and answers a finger there.
    ASSERT_TRUE(TapScreen(kGiver + "/main/content"));
    ASSERT_TRUE(task_->isTaskTrigger);
    AimAt(1);
    ASSERT_TRUE(Throw());
    EXPECT_TRUE(BallPlays(2));
    StepSeconds(0.9);
    EXPECT_FALSE(task_->isTaskEnd) << "the ball lands 1 s after the throw";
    StepSeconds(0.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_FALSE(Success()->IsOpen()) << "the ball throw shows no success pop-up";
    // The button may still accept the press. The check fails only if a ball clip runs as well.
    EXPECT_FALSE(Throw() && panel_->ball->IsPlaying()) << "no second throw";

    EXPECT_FALSE(CloseAnswers());
    // A button that is not interactable stops only presses. The direct call shows that the panel
    // itself also refuses to close.
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain)) << "locked between the hit and the souvenir";
    StepSeconds(0.5);
    ASSERT_TRUE(TapScreen(kGiver + "/main/content")) << "the reward bubble";
    StepSeconds(0.5);
    Tap("souvenir_0");
    StepSeconds(0.5);
    ASSERT_TRUE(Taken(0));
    EXPECT_TRUE(CloseAnswers());
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(TTBallThrowTest, NothingCompletesTheTaskAfterTheSlotTimedOut) {
    Grant();
    AimAt(1);
    // Timed out while the ball flies at the right man.
    ASSERT_TRUE(Throw());
    task_->TaskTimeOut();
    // The ball lands on the right man 1 s after the throw, when the task has already ended. That
    // late hit must not turn the failure into a success.
    StepSeconds(1.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(Taken(0));
    EXPECT_TRUE(MarkShown(kGiver, "WMark")) << "failed, not completed";
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_TRUE(CloseAnswers());
    // And the aim stays still: no later throw is taken.
    StepSeconds(2);
    EXPECT_TRUE(Lit().empty());
    EXPECT_FALSE(Throw() && panel_->ball->IsPlaying());
}

TEST_F(TTBallThrowTest, ATimeOutStopsTheRunningAim) {
    Grant();
    AimAt(0);
    task_->TaskTimeOut();
    StepSeconds(2);
    EXPECT_TRUE(Lit().empty());
    Throw();
    EXPECT_FALSE(panel_->ball->IsPlaying());
    // Time enough for a ball to land, so a throw taken after the time-out would have brought up
    // the failure pop-up.
    StepSeconds(1.5);
    EXPECT_FALSE(Failure()->IsOpen());
}

}  // namespace
