/*
 * Checks the retry question, which has one callback for retrying and one for giving up. Retrying
 * needs a completed ad. Either answer arrives only after the scale-out, and only a retry resumes
 * the countdown that the opening paused.
 */
#include "level/popups/GameAgainTC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;
using popuptest::PopupTest;

class GameAgainTest : public PopupTest {
protected:
    // Opens the question with text 101 and logs each callback, so a test sees which one ran and
    // how often. A souID of -1 opens it for no task.
    void Open(int souID) {
        again_ = popups_->GetGameAgainTC_YJTc();
        ASSERT_TRUE(again_);
        again_->OpenWindow([this] { answers_.push_back("retry"); },
                           [this] { answers_.push_back("give up"); }, 101, souID);
    }
    GameAgainTC* again_ = nullptr;
    std::vector<std::string> answers_;
};

TEST_F(GameAgainTest, AWatchedAdClosesResumesTheCountdownAndRetries) {
    SetTexts({{101, "再来一次？"}});
    PassCollectItem* slot = StartTask(1);
    Open(1);
    EXPECT_EQ(again_->txt_StringInfo->GetText(), "再来一次？");
    EXPECT_TRUE(slot->isPauseTime);
    EXPECT_FLOAT_EQ(again_->main->LocalScale().x, 0.0f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(again_->main->LocalScale().x, 1.0f);

    NextAd(AdResult::Completed);
    again_->Z_Btnclick_ClickAD();
    StepSeconds(0.5);  // the ad ends, then the 0.2 s scale-out
    EXPECT_EQ(answers_, std::vector<std::string>{"retry"});
    EXPECT_FALSE(slot->isPauseTime);
    EXPECT_FALSE(again_->IsOpen());
    EXPECT_FALSE(Shown(again_->zhezhao));
}

TEST_F(GameAgainTest, AFailedAdLeavesTheQuestionOpen) {
    Open(1);
    NextAd(AdResult::Skipped);
    again_->Z_Btnclick_ClickAD();
    // Longer than the ad and the scale-out together, so a wrong answer would have come by now.
    StepSeconds(1);
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(again_->IsOpen());
}

TEST_F(GameAgainTest, GivingUpAnswersOnceAndLeavesTheCountdownPaused) {
    PassCollectItem* slot = StartTask(0);
    Open(0);
    again_->Z_BtnClick_CLoseWindow();
    again_->Z_BtnClick_CLoseWindow();  // a second tap during the scale-out
    // Once the question is closing, the ad button is dead as well, so the log holds a single "give
    // up".
    again_->Z_Btnclick_ClickAD();
    StepSeconds(0.1);
    EXPECT_TRUE(answers_.empty()) << "the answer comes after the scale-out";
    StepSeconds(1);
    EXPECT_EQ(answers_, std::vector<std::string>{"give up"});
    EXPECT_TRUE(slot->isPauseTime);
    EXPECT_FALSE(Shown(again_->main));
}

TEST_F(GameAgainTest, TheRetryAdIsTypeElevenForTheCity) {
    // With a free ad in stock the retry needs no NextAd, and its answer is there within 0.3 s.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    Open(-1);
    again_->Z_Btnclick_ClickAD();
    StepSeconds(0.3);
    EXPECT_EQ(answers_, std::vector<std::string>{"retry"});
    // The event joins the ad type and the city: type 11, city 2.
    EXPECT_EQ(Events().back(), "mianguanggao 11/2");
}

}  // namespace
