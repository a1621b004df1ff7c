/*
 * Covers ShowPanelLoseFlow, which follows a lost game with a pop-up giving the reason and, once
 * that closes, a question whose answer runs one of two callbacks. Reason and question can each be
 * a text id or a literal string. The callbacks push a word into answers_, so comparing the whole
 * list shows both which one ran and that it ran once. A running task's slot is paused during the
 * flow and resumed by the retry.
 */
#include "level/minigames/PanelLoseFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/popups/ChallangeFailTC.h"
#include "level/popups/GameAgainTC.h"
#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;

class PanelLoseFlowTest : public popuptest::PopupTest {
protected:
    // Text 5 is the reason and 4 the question, and both are set before the flow starts so that the
    // ids can be resolved. souID names the slot to pause; the tests without a started task pass
    // -1.
    void Lose(int souID) {
        SetTexts({{4, "再试一次吗？"}, {5, "点错了！"}});
        ShowPanelLoseFlow(
            5, 4, souID, [this] { answers_.push_back("retry"); },
            [this] { answers_.push_back("give up"); });
        fail_ = popups_->GetChallangeFailTC_YJTc();
        again_ = popups_->GetGameAgainTC_YJTc();
    }
    ChallangeFailTC* fail_ = nullptr;
    GameAgainTC* again_ = nullptr;
    std::vector<std::string> answers_;
};

TEST_F(PanelLoseFlowTest, TheReasonThenTheQuestionThenTheAnswer) {
    PassCollectItem* slot = StartTask(1);
    Lose(1);
    ASSERT_TRUE(fail_ && again_);
    EXPECT_TRUE(fail_->IsOpen());
    EXPECT_EQ(fail_->txt_reason->GetText(), "点错了！");
    EXPECT_TRUE(slot->isPauseTime);
    EXPECT_FALSE(again_->IsOpen()) << "the question waits for the reason to close";
    // The reason is left up for 2.1 s before it is closed, and the question then gets 0.2 s to
    // appear.
    StepSeconds(2.1);
    fail_->CloseWindw();
    StepSeconds(0.2);
    ASSERT_TRUE(again_->IsOpen());
    EXPECT_EQ(again_->txt_StringInfo->GetText(), "再试一次吗？");

    // The retry is paid for with an ad, so its result is arranged before the click.
    NextAd(AdResult::Completed);
    again_->Z_Btnclick_ClickAD();
    StepSeconds(0.6);
    EXPECT_EQ(answers_, std::vector<std::string>{"retry"});
    EXPECT_FALSE(slot->isPauseTime);
}

TEST_F(PanelLoseFlowTest, GivingUpRunsTheGiveUpOnly) {
    Lose(-1);
    StepSeconds(2.1);
    fail_->CloseWindw();
    StepSeconds(0.2);
    again_->Z_BtnClick_CLoseWindow();
    StepSeconds(0.5);
    EXPECT_EQ(answers_, std::vector<std::string>{"give up"});
}

TEST_F(PanelLoseFlowTest, ALiteralReasonIsShownAsItStands) {
    // Only the question's text is set, so the reason on view can come only from the literal.
    SetTexts({{4, "再试一次吗？"}});
    ShowPanelLoseFlow(
        std::string("颜色不对"), 4, -1, [this] { answers_.push_back("retry"); },
        [this] { answers_.push_back("give up"); });
    fail_ = popups_->GetChallangeFailTC_YJTc();
    again_ = popups_->GetGameAgainTC_YJTc();
    ASSERT_TRUE(fail_ && again_);
    EXPECT_EQ(fail_->txt_reason->GetText(), "颜色不对");
    StepSeconds(2.1);
    fail_->CloseWindw();
    StepSeconds(0.2);
    EXPECT_TRUE(again_->IsOpen());
}

TEST_F(PanelLoseFlowTest, ALiteralQuestionFollowsAReasonByIdAndItsRetryResumesTheSlot) {
    PassCollectItem* slot = StartTask(1);
    ASSERT_NE(slot, nullptr);
    // The mirrored case: id 5 has a text and the question is the literal.
    SetTexts({{5, "点错了！"}});
    ShowPanelLoseFlow(
        5, std::string("还要再来吗？"), 1, [this] { answers_.push_back("retry"); },
        [this] { answers_.push_back("give up"); });
    fail_ = popups_->GetChallangeFailTC_YJTc();
    again_ = popups_->GetGameAgainTC_YJTc();
    ASSERT_TRUE(fail_ && again_);
    EXPECT_EQ(fail_->txt_reason->GetText(), "点错了！");
    StepSeconds(2.1);
    fail_->CloseWindw();
    StepSeconds(0.2);
    ASSERT_TRUE(again_->IsOpen());
    EXPECT_EQ(again_->txt_StringInfo->GetText(), "还要再来吗？");
    // The pause outlasts the reason pop-up and holds while the question is open; the retry ends
    // it.
    EXPECT_TRUE(slot->isPauseTime);
    NextAd(AdResult::Completed);
    again_->Z_Btnclick_ClickAD();
    StepSeconds(0.6);
    EXPECT_EQ(answers_, std::vector<std::string>{"retry"});
    EXPECT_FALSE(slot->isPauseTime);
}

TEST_F(PanelLoseFlowTest, WithoutThePopUpsThePlayerGivesUp) {
    // The destroyed node is given a frame to go before the flow looks for its pop-ups.
    engine::Destroy(popups_->GetNode());
    StepFrames(1);
    ShowPanelLoseFlow(
        5, 4, -1, [this] { answers_.push_back("retry"); },
        [this] { answers_.push_back("give up"); });
    // No time is stepped after the call, so the give-up has to run inside it. A panel waiting for
    // an answer would otherwise hang.
    EXPECT_EQ(answers_, std::vector<std::string>{"give up"});
}

}  // namespace
