/*
 * Checks the two ways of opening one confirmation pop-up. Opened with a number, it offers a single
 * button that ends the level as soon as it is pressed; opened with a callback and a text, it
 * offers confirm and back, and the callback waits until the window has scaled out. Both tests also
 * press a button twice to show that a second tap during closing has no further effect.
 */
#include "level/popups/PreFinishGameISSureTC.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/PopupRig.h"

namespace {

using popuptest::PopupTest;

TEST_F(PopupTest, TheHarvestQuestionEndsTheLevelEarly) {
    SetTexts({{20028, "确定要提前结束吗？"}});
    PreFinishGameISSureTC* sure = popups_->GetPreFinishGameIsSure_YJTc();
    ASSERT_TRUE(sure);
    sure->OpenWindow(0);
    EXPECT_EQ(sure->txt_Get->GetText(), "确定要提前结束吗？");
    EXPECT_TRUE(Shown(sure->obj_Get));
    EXPECT_FALSE(Shown(sure->obj_Sure));
    EXPECT_FALSE(Shown(sure->obj_Back));
    EXPECT_FLOAT_EQ(sure->main->LocalScale().x, 0.0f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(sure->main->LocalScale().x, 1.0f);

    Press(sure->GetNode(), "main/obj_Get");
    EXPECT_TRUE(bar_->isGameEnd) << "the level ends at once";
    Press(sure->GetNode(), "main/obj_Get");  // during the 0.1 s scale-out
    StepSeconds(0.15);
    EXPECT_FALSE(Shown(sure->main));
    EXPECT_FALSE(Shown(sure->zhezhao));
    // The count is still zero after two taps, so the second tap did not reach the code that logs
    // this message.
    EXPECT_EQ(log_.Count("关卡已结算"), 0u);
}

TEST_F(PopupTest, TheFindModeConfirmationRunsItsActionOnceAfterClosing) {
    PreFinishGameISSureTC* sure = popups_->GetPreFinishGameIsSure_YJTc();
    int back = 0;
    sure->OpenWindow([&] { ++back; }, std::string("现在返回只能结算已完成的委托哦！"));
    EXPECT_EQ(sure->txt_Get->GetText(), "现在返回只能结算已完成的委托哦！");
    EXPECT_FALSE(Shown(sure->obj_Get));
    EXPECT_TRUE(Shown(sure->obj_Sure));
    EXPECT_TRUE(Shown(sure->obj_Back));
    StepSeconds(0.25);

    // Back only closes.
    Press(sure->GetNode(), "main/obj_Back");
    StepSeconds(0.25);
    EXPECT_FALSE(Shown(sure->main));
    EXPECT_EQ(back, 0);

    // Confirm, tapped twice: the action runs once, after the scale-out.
    sure->OpenWindow([&] { ++back; }, std::string("再问一次"));
    StepSeconds(0.25);
    Press(sure->GetNode(), "main/obj_Sure");
    Press(sure->GetNode(), "main/obj_Sure");
    // Still zero right after both taps: the action waits for the scale-out, and the count of one
    // below shows that the second tap queued nothing.
    EXPECT_EQ(back, 0);
    StepSeconds(0.25);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(Shown(sure->main));
    EXPECT_FALSE(bar_->isGameEnd);
}

}  // namespace
