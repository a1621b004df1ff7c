// The search of slot 2: item 3 is there only at night; the last find flies
// the camera to the film set, the figure speaks and the race opens; its six
// targets must be tapped in order before the 4.5 s bar runs out.
#include "cities/HK/TC3_AT2_HK.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/HK/AT02_AZDMJ_HK.h"
#include "engine/ui/Image.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

// Takes the search task from its finds through the camera flight to the race panel, and on to a
// win or a loss. The finds are real taps in the scene, while the race's targets are hit through
// the button handler. SetUp keeps the task and the race panel, and UpToTheRace brings both to the
// first running attempt, where turn counts the targets hit so far. A loss leads to the failure
// dialog, whose answer either restarts the race or fails the task.
class HKRaceTest : public hkscene::HKSceneTest {
protected:
    void SetUp() override {
        HKSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT02_AZDMJ_HK>(TaskPath(2));
        race_ = PanelOf<TC3_AT2_HK>("TC3_AT2_HK");
        ASSERT_TRUE(task_ && race_);
    }
    // Everything found at night, the flight and the figure's line over, and
    // the race's first attempt running.
    void UpToTheRace() {
        Ask(2);
        // Night has to come before the loop, because item 3 cannot be tapped by day and its ASSERT
        // would stop the helper.
        SetTime(21, 0);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(TapOn(Item(2, i))) << i;
            StepSeconds(0.2);
        }
        // Stops on the frame the race starts, so a test that follows has nearly the whole bar
        // left. The 12 s cover the flight, the line and the opening.
        ASSERT_TRUE(StepUntil([&] { return race_->isGameStart; }, 12));
    }
    void Hit(int k) {
        race_->Z_BtnClick_ZiDan(k);
        StepFrames(1);
    }

    AT02_AZDMJ_HK* task_ = nullptr;
    TC3_AT2_HK* race_ = nullptr;
};

TEST_F(HKRaceTest, TheNightItemComesAndGoesWithTheClock) {
    EXPECT_FALSE(ShownAt(Item(2, 3)));
    SetTime(21, 0);
    EXPECT_TRUE(ShownAt(Item(2, 3)));
    SetTime(6, 0);
    EXPECT_FALSE(ShownAt(Item(2, 3)));
}

TEST_F(HKRaceTest, TheLastFindFliesToTheSetAndTheFigureOpensTheRace) {
    auto* cam = Get<MobileTouchCamera>("Main Camera");
    // Noted before the flight, which sets the factor to 0; the later check wants this same value
    // back, not merely something above 0.
    const float follow = cam->CamFollowFactor();
    Ask(2);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapOn(Item(2, i)));
    StepSeconds(1);
    EXPECT_FALSE(race_->IsOpen()) << "item 3 waits for the night";
    SetTime(21, 0);
    ASSERT_TRUE(TapOn(Item(2, 3)));
    StepSeconds(0.6);
    EXPECT_EQ(cam->CamFollowFactor(), 0) << "input frozen during the flight";
    EXPECT_FALSE(task_->isTaskEnd) << "the last find does not win";
    ASSERT_TRUE(StepUntil([&] { return ShownAt("azhu_2"); }, 3));
    EXPECT_EQ(cam->CamFollowFactor(), follow) << "back before the figure speaks";
    EXPECT_NEAR(cam->GetNode()->Position().x, -12, 0.5);
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(3006)});
    ASSERT_TRUE(StepUntil([&] { return race_->IsOpen(); }, 4));
}

TEST_F(HKRaceTest, SixTapsInOrderWinAndARepeatCountsOnce) {
    UpToTheRace();
    Hit(0);
    // The second tap on target 0 neither moves turn past 1 nor counts as out of order.
    Hit(0);
    EXPECT_EQ(race_->turn, 1);
    for (int k = 1; k < 6; ++k) Hit(k);
    // The success panel comes first and the task ends after it, hence two waits.
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(2));
    EXPECT_EQ(Get<AT_TaskItem>("azhu_2")->chatStr, Text(3008));
    EXPECT_TRUE(TakeReward(Giver(2), *task_));
}

TEST_F(HKRaceTest, ATargetOutOfOrderOrTheBarsEndLosesAndARetryStartsAfresh) {
    UpToTheRace();
    // With turn at 0 the race wants target 0, so a tap on 2 ends the attempt at once.
    Hit(2);
    EXPECT_FALSE(race_->isGameStart);
    EXPECT_EQ(CloseFailure(), Text(3061));
    AnswerAgain(true);
    ASSERT_TRUE(StepUntil([&] { return race_->isGameStart; }, 5));
    EXPECT_EQ(race_->turn, 0);
    EXPECT_FLOAT_EQ(race_->img_Progress->FillAmount(), 1);
    // Just over the 4.5 s of a full bar, counted from the retry's start.
    StepSeconds(4.6);
    EXPECT_FALSE(race_->isGameStart) << "the bar ran out";
    EXPECT_EQ(CloseFailure(), Text(3061));
    // Declining the retry is what reports the failure; the first loss was retried and left the
    // task open.
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(2));
    EXPECT_EQ(Get<AT_TaskItem>("azhu_2")->chatStr, Text(3007));
}

}  // namespace
