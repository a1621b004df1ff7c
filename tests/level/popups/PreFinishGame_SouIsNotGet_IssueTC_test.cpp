/*
 * Follows the end-of-level warning through a timed entrance and both of its buttons. The group
 * blocks raycasts only once the entrance is over, so the test samples it before and after that
 * moment.
 */
#include "level/popups/PreFinishGame_SouIsNotGet_IssueTC.h"

#include <gtest/gtest.h>

#include "tests/support/level/PopupRig.h"

namespace {

using popuptest::PopupTest;

TEST_F(PopupTest, TheEndWarningTakesNoTapsDuringItsEntrance) {
    auto* warn = popups_->GetPreFinishGame_SouIsNotGet_IssueTC();
    ASSERT_TRUE(warn && warn->group);
    warn->OpenWindow();
    EXPECT_TRUE(warn->IsOpen());
    EXPECT_FALSE(engine::UiGroup::Combined(warn->main.Get()).blocksRaycasts);
    EXPECT_FLOAT_EQ(warn->group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(warn->main->LocalScale().x, 0.8f);
    // At 0.3 s the entrance is still running and at 0.4 s it is done, which places the switch
    // between the two samples.
    StepSeconds(0.3);
    EXPECT_FALSE(engine::UiGroup::Combined(warn->main.Get()).blocksRaycasts);
    StepSeconds(0.1);
    EXPECT_TRUE(engine::UiGroup::Combined(warn->main.Get()).blocksRaycasts);
    EXPECT_TRUE(warn->group->Interactable());
    EXPECT_FLOAT_EQ(warn->group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(warn->main->LocalScale().x, 1.0f);

    // Back: hidden, the level goes on.
    Press(warn->GetNode(), "main/btn_Back");
    // No time is stepped after the press: this window closes at once, without a scale-out.
    EXPECT_FALSE(warn->IsOpen());
    EXPECT_FALSE(Shown(warn->zhezhao));
    EXPECT_FALSE(warn->group->BlocksRaycasts());
    EXPECT_FALSE(bar_->isGameEnd);

    // End anyway.
    warn->OpenWindow();
    StepSeconds(0.4);
    Press(warn->GetNode(), "main/btn_End");
    EXPECT_FALSE(warn->IsOpen());
    EXPECT_TRUE(bar_->isGameEnd);
}

}  // namespace
