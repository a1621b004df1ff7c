/*
 * Plays the sand slide task of slot 9, where four sliders must reach the end close together. The
 * first arrival opens a window of about a second, and the arrivals counted in endTotalNum when it
 * closes decide between success and failure. SetUp triggers the task, so tests only start sliders
 * and let time pass. Start taps its sliders without a pause, so they also arrive together.
 */
#include "cities/NMG/AT_IssueTask_MGW_NMG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/NMG/NMGGamesBFixture.h"

namespace {

constexpr int kSlot = 9;
const std::string kGiver = "giver_9";
constexpr double kSlide = 2.0;  // the placeholder slide's arrival

std::string Slider(int i) {
    return "slider_9_" + std::to_string(i);
}

class SandSlideTest : public nmggamesb::NMGGamesBTest {
protected:
    void SetUp() override {
        NMGGamesBTest::SetUp();
        Finished({});
        LoadNMG();
        task_ = Get<AT_IssueTask_MGW_NMG>("task_9");
        ASSERT_TRUE(task_);
        Tap(kGiver);
        StepSeconds(0.2);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_EQ(task_->poss.size(), 4u);
    }
    void Start(const std::vector<int>& sliders) {
        for (int i : sliders) Tap(Slider(i));
    }

    AT_IssueTask_MGW_NMG* task_ = nullptr;
};

TEST_F(SandSlideTest, FourArrivalsWithinTheWindowWinAfterTheSuccessPopup) {
    EXPECT_TRUE(ShownAt("end_line_9"));
    Start({0, 1});
    StepSeconds(0.5);
    Start({2, 3});
    EXPECT_FALSE(AreaOn(Slider(0)));
    // This is 2.1 s after the first pair set off: that pair arrived at 2.0 s and opened the
    // window, while the second is due at 2.5 s.
    StepSeconds(kSlide - 0.4);
    EXPECT_EQ(task_->endTotalNum, 2);
    EXPECT_TRUE(task_->isChecking);
    StepSeconds(0.5);
    EXPECT_EQ(task_->endTotalNum, 4) << "taps within the window still count";
    ASSERT_TRUE(StepUntil([&] { return task_->isGameOver; }, 1));
    EXPECT_FALSE(ShownAt("end_line_9"));
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(task_->isTaskEnd) << "completed when the pop-up has gone";
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_EQ(task_->nowCount, 0) << "sliders are not counted as found";
    TakeReward(kGiver, "souvenir_9");
    EXPECT_TRUE(task_->isTaskGet);
}

TEST_F(SandSlideTest, SpreadArrivalsLoseAndARetryPutsTheSlidersBack) {
    const engine::Vec3 start = At(Slider(3))->LocalPosition();
    Start({0, 1, 2});
    StepSeconds(1.5);
    Start({3});
    // Brings the time to 3.1 s. Three sliders arrived at 2.0 s and were judged about a second
    // later, before the fourth, started at 1.5 s, arrives at 3.5 s.
    StepSeconds(kSlide - 1.5 + 1.1);
    EXPECT_TRUE(task_->isGameOver);
    EXPECT_EQ(task_->endTotalNum, 3) << "judged at the window's end";
    StepSeconds(0.5);
    EXPECT_EQ(task_->endTotalNum, 4) << "a late arrival is counted but changes nothing";
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(FailureReason(), "滑沙板没有一起到终点。");
    CloseFailure();
    AnswerAgain(true);
    EXPECT_FALSE(task_->isGameOver);
    EXPECT_EQ(task_->endTotalNum, 0);
    EXPECT_TRUE(ShownAt("end_line_9"));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(AreaOn(Slider(i))) << i;
    // The retry must undo the slide itself, not just the count, or the sliders would start from
    // the finish.
    EXPECT_EQ(At(Slider(3))->LocalPosition().x, start.x);
    Start({0, 1, 2, 3});
    StepSeconds(kSlide + 1.1);
    EXPECT_TRUE(Success()->IsOpen());
}

TEST_F(SandSlideTest, TapsAfterTheJudgementAreIgnoredAndGivingUpFailsTheTask) {
    Start({0});
    // One slider alone still opens the window, so the attempt is judged and lost without the other
    // three ever starting.
    StepSeconds(kSlide + 1.1);
    ASSERT_TRUE(task_->isGameOver);
    Start({1});
    EXPECT_TRUE(AreaOn(Slider(1))) << "the judged attempt takes no more sliders";
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
}

}  // namespace
