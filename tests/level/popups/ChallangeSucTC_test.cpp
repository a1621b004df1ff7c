/*
 * Follows the success pop-up from fade-in to callback, with and without a task. Opening it for a
 * slot pauses that slot's countdown, and closing it does not resume it.
 */
#include "level/popups/ChallangeSucTC.h"

#include <gtest/gtest.h>

#include "tests/support/level/PopupRig.h"

namespace {

using popuptest::PopupTest;

TEST_F(PopupTest, SuccessFadesInWithRibbonsAndCallsBackAfterItsFadeOut) {
    PassCollectItem* slot = StartTask(0);
    ASSERT_TRUE(slot);
    ChallangeSucTC* suc = popups_->GetChallangeSucTC_YJTc();
    ASSERT_TRUE(suc && suc->group && suc->caidai1 && suc->caidai2);
    EXPECT_FALSE(suc->IsOpen());

    int ran = 0;
    suc->OpenWindow([&] { ++ran; }, 0);
    EXPECT_TRUE(suc->IsOpen());
    EXPECT_TRUE(slot->isPauseTime);
    EXPECT_FLOAT_EQ(suc->group->Alpha(), 0.0f);
    EXPECT_FALSE(suc->caidai1->IsPlaying());
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(suc->group->Alpha(), 1.0f);
    EXPECT_TRUE(suc->caidai1->IsPlaying());
    EXPECT_TRUE(suc->caidai2->IsPlaying());

    // Fade-out from 3 s; the callback once it has ended.
    StepSeconds(2.8);
    EXPECT_EQ(ran, 0);
    EXPECT_LT(suc->group->Alpha(), 1.0f);
    // At 3.15 s the fade-out from 3 s is still running; at 3.25 s it has ended and the callback
    // has run.
    StepSeconds(0.1);
    EXPECT_EQ(ran, 0);
    StepSeconds(0.1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(suc->IsOpen());
    // Only the task's completion ends the countdown.
    EXPECT_TRUE(slot->isPauseTime);
}

TEST_F(PopupTest, SuccessWithoutATaskTouchesNoCountdown) {
    // The task is started although the pop-up gets -1, so that a countdown paused by mistake would
    // show.
    PassCollectItem* slot = StartTask(0);
    ASSERT_TRUE(slot);
    ChallangeSucTC* suc = popups_->GetChallangeSucTC_YJTc();
    suc->OpenWindow(nullptr, -1);
    // Outlasts the whole run, so the check also covers what happens at the end.
    StepSeconds(3.5);
    EXPECT_FALSE(slot->isPauseTime);
    EXPECT_FALSE(suc->IsOpen());
}

}  // namespace
