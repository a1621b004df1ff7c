/*
 * Plays the red paper task of slot 8, in which the eagle must speak first and the frog must then
 * be tapped twice. SetUp loads the scene and triggers the task, so each test begins with the
 * eagle's turn. The task's clickIdx carries the progress and becomes -1 once the task has ended,
 * whether won or lost. Taps are ignored while a bubble shows, which is why the tests wait between
 * steps.
 */
#include "cities/NMG/AT_IssueTask_BTJZ_NMG.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "tests/cities/NMG/NMGGamesBFixture.h"

namespace {

constexpr int kSlot = 8;
const std::string kGiver = "giver_8";
const std::string kEagle = "eagle_8";
const std::string kFrog = "frog_8";
const std::string kPaper = "red_paper_8";

class RedPaperTest : public nmggamesb::NMGGamesBTest {
protected:
    void SetUp() override {
        NMGGamesBTest::SetUp();
        Finished({});
        LoadNMG();
        task_ = Get<AT_IssueTask_BTJZ_NMG>("task_8");
        ASSERT_TRUE(task_);
        Tap(kGiver);
        StepSeconds(0.2);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // A tap, then the speaker's bubble (2 s and its fade) left to end.
    void TapAndWait(const std::string& e) {
        Tap(e);
        StepSeconds(kBubbleGone);
    }
    static constexpr double kBubbleGone = 2.6;
    // Index 0 is the eagle and 1 the frog; the hint moves on to whoever must be tapped next.
    bool Hinted(int i) { return task_->ItemAt(i)->isShowTipsEffect; }

    AT_IssueTask_BTJZ_NMG* task_ = nullptr;
};

TEST_F(RedPaperTest, TheEagleThenTheFrogTwiceCompleteTwoSecondsAfterTheLastLine) {
    EXPECT_TRUE(Hinted(0));
    EXPECT_FALSE(Hinted(1));
    TapAndWait(kFrog);
    EXPECT_EQ(task_->clickIdx, 0) << "the frog does not listen before the eagle has spoken";
    EXPECT_FALSE(ShownAt(kPaper));

    Tap(kEagle);
    Tap(kEagle);
    EXPECT_EQ(task_->clickIdx, 1) << "a tap while the bubble shows is ignored";
    EXPECT_TRUE(task_->isShowEagleChat);
    EXPECT_FALSE(Hinted(0));
    EXPECT_TRUE(Hinted(1));
    StepSeconds(kBubbleGone);
    EXPECT_FALSE(task_->isShowEagleChat);

    // The first of these taps moves clickIdx from 1 to 2; the second falls while the bubble shows
    // and must not count as the frog's second turn.
    Tap(kFrog);
    Tap(kFrog);
    EXPECT_EQ(task_->clickIdx, 2);
    EXPECT_TRUE(ShownAt(kPaper)) << "the frog shows the paper and refuses";
    StepSeconds(kBubbleGone);
    TapAndWait("bystander_8_0");
    EXPECT_FALSE(task_->isOver) << "bystanders only talk once the eagle has spoken";

    Tap(kFrog);
    EXPECT_FALSE(ShownAt(kPaper));
    // 1.9 s and then 0.2 s more bracket the two seconds between the last line and the completion.
    StepSeconds(1.9);
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(task_->clickIdx, -1);
    EXPECT_FALSE(Hinted(0) || Hinted(1));
    TapAndWait("bystander_8_1");
    EXPECT_FALSE(FailReported(kSlot));
    TakeReward(kGiver, "souvenir_8");
    EXPECT_TRUE(task_->isTaskGet);
}

TEST_F(RedPaperTest, ABystanderBeforeTheEagleFailsTheTaskOnce) {
    Tap("bystander_8_1");
    EXPECT_TRUE(Get<AT_TaskItem_NMG>("bystander_8_1")->isShowingChat) << "it still talks";
    EXPECT_TRUE(task_->isOver);
    EXPECT_EQ(task_->clickIdx, -1);
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(FailureReason(), "打扰了旁人，红纸没找回来。");
    EXPECT_EQ(FailCount(kSlot), 1);
    StepSeconds(3);
    TapAndWait("bystander_8_0");
    TapAndWait(kEagle);
    EXPECT_EQ(FailCount(kSlot), 1) << "an ended task does not fail again";
    EXPECT_EQ(task_->clickIdx, -1);
}

}  // namespace
