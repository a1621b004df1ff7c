/*
 * Checks the start countdown's picture order, movement and callback time. After the wait given to
 * OpenWindow, the four pictures take one second each, from index 3 down to 0, and then the
 * callback runs and mainObj hides.
 */
#include "level/popups/CountTimeStartTC.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/level/PopupRig.h"

namespace {

using popuptest::PopupTest;

TEST_F(PopupTest, TheCountdownShowsItsPicturesLastFirstAndCallsBackFourSecondsAfterTheWait) {
    CountTimeStartTC* count = popups_->GetCountTimeStartTC_YJTc();
    ASSERT_TRUE(count && count->mainObj);
    ASSERT_EQ(count->trans_Count.size(), 4u);
    int ran = 0;
    count->OpenWindow(0.5f, [&] { ++ran; });
    EXPECT_TRUE(Shown(count->mainObj));
    // During the wait the pictures are hidden but already stand in their starting pose, raised to
    // 15 and three times their size.
    for (const auto& pic : count->trans_Count) {
        EXPECT_FALSE(pic->GetNode()->ActiveSelf());
        EXPECT_FLOAT_EQ(pic->GetNode()->LocalPosition().y, 15.0f);
        EXPECT_FLOAT_EQ(pic->GetNode()->LocalScale().x, 3.0f);
    }

    // Each picture drops to 0 and grows to 1.5 in 0.4 s, fades from 0.3 s
    // and is gone at 1 s.
    std::vector<int> order;
    for (int second = 0; second < 4; ++second) {
        // Samples at 0.52, 1.52, 2.52 and 3.52 s, just after each picture is due.
        StepSeconds(second == 0 ? 0.52 : 1.0);
        int shown = -1;
        for (int k = 3; k >= 0; --k)
            if (count->trans_Count[k]->GetNode()->ActiveSelf() &&
                count->trans_Count[k]->GetColor().a > 0.5f)
                shown = k;
        order.push_back(shown);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
    // The last picture came at 3.5 s.
    engine::Image* last = count->trans_Count[0].Get();
    // At 3.92 s the last picture is 0.42 s old, so its 0.4 s of movement is over.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(last->GetNode()->LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(last->GetNode()->LocalScale().x, 1.5f);
    StepSeconds(0.28);  // most of the way through the fade to 0.8
    EXPECT_NEAR(last->GetColor().a, 0.81f, 0.02f);
    EXPECT_EQ(ran, 0);
    StepSeconds(0.34);  // 4.54 s after the call
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Shown(count->mainObj));
}

TEST_F(PopupTest, ACountdownWithFewerThanFourPicturesCallsBackRightAfterTheWait) {
    CountTimeStartTC* count = popups_->GetCountTimeStartTC_YJTc();
    // Three pictures cannot fill the countdown, so none is shown and the callback comes at 0.5 s
    // instead of 4.5 s.
    count->trans_Count.resize(3);
    int ran = 0;
    count->OpenWindow(0.5f, [&] { ++ran; });
    StepSeconds(0.52);
    EXPECT_EQ(ran, 1);
    for (const auto& pic : count->trans_Count) EXPECT_FALSE(pic->GetNode()->ActiveSelf());
    EXPECT_FALSE(Shown(count->mainObj));
}

}  // namespace
