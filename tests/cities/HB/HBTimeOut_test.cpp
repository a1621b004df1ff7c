// The slot's time running out stops Hebei's games, and a win that comes
// after it completes nothing: the hotel, the lighting figures, and the
// ordered find whose success pop-up was still open.
#include <gtest/gtest.h>

#include <string>

#include "cities/HB/AT_IssueTask_FGJX_HB.h"
#include "cities/HB/AT_IssueTask_LHDG_HB.h"
#include "cities/HB/AT_IssueTask_TJQHZ_HB.h"
#include "tests/cities/HB/HBSceneFixture.h"

namespace {

using hbscene::kHotel;

class HBTimeOutTest : public hbscene::HBSceneTest {};

TEST_F(HBTimeOutTest, TheHotelTakesNoPickAndHidesItsSkip) {
    Visit();
    Open("hotel_6");
    Ask(kHotel + "giver_6", 0.5);
    auto* hotel = TaskAt<AT_IssueTask_FGJX_HB>(6);
    ASSERT_TRUE(StepUntil([&] { return hotel->isShowPaopao; }, 8));
    ASSERT_TRUE(TapOn(kHotel + "giver_6"));
    StepSeconds(0.4);
    hotel->TaskTimeOut();
    EXPECT_FALSE(hotel->isShowing) << "the choice bubble closes";
    EXPECT_FALSE(ShownAt(kHotel + "btn_Skip"));
    // The closed bubble can no longer be tapped, so the pick is made by a direct call. The task
    // itself must refuse it: no find is counted and no success opens in the 4 s that follow.
    hotel->ClickPaopao(hotel->nowPos);
    StepSeconds(4);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_EQ(hotel->findTimes, 0);
}

TEST_F(HBTimeOutTest, TheFiguresStopLightingAndNoLossFollows) {
    Visit();
    Ask(1, 0.1);
    auto* figures = TaskAt<AT_IssueTask_LHDG_HB>(1);
    ASSERT_TRUE(StepUntil([&] { return figures->totalSwitch; }, 6));
    // The first figure lights at 0.2 s, so lighting is under way when the time runs out. Left
    // running, it would light more at 1.0 and 1.8 s, within the 3 s stepped below.
    StepSeconds(0.3);
    const int lightUps = figures->changeTimes;
    figures->TaskTimeOut();
    StepSeconds(3);
    EXPECT_EQ(figures->changeTimes, lightUps);
    EXPECT_FALSE(Failure()->IsOpen());
}

TEST_F(HBTimeOutTest, ALateWinCompletesNothing) {
    Visit();
    Ask(3, 1);
    auto* ordered = TaskAt<AT_IssueTask_TJQHZ_HB>(3);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7}) {
        ASSERT_TRUE(TapOn(Item(3, i))) << i;
        // Longer than the 0.26 s a found item stays, so the last round also opens the success
        // pop-up.
        StepSeconds(0.3);
    }
    ASSERT_TRUE(Success()->IsOpen());
    // All items are found, but the task completes only as the pop-up closes. The time-out falls in
    // between and must stand: the giver shows WMark for a failure, not the QMark of a completed
    // task.
    ordered->TaskTimeOut();
    StepSeconds(4);
    EXPECT_TRUE(FailReported(3));
    EXPECT_TRUE(MarkShown(Giver(3), "WMark"));
    EXPECT_FALSE(MarkShown(Giver(3), "QMark"));
}

}  // namespace
