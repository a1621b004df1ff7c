/*
 * Checks the offer of extra time when several tasks run out together. The first offer shows at
 * once and later ones wait in failQueen; each answer, by ad or by closing, brings up the next.
 * Answers are recorded as the task id with + for time added and - for refused, so one list shows
 * both order and outcome.
 */
#include "level/popups/FailIsAddTimeTC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/tasks/ATBaseMananger.h"
#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;
using popuptest::PopupTest;

class AddTimeTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        offer_ = popups_->GetFailIsAddTimeTC_YJTc();
        ASSERT_TRUE(offer_ && offer_->img_HeadIcon);
        // A head per task slot, to tell the offers apart.
        ATBaseMananger* tasks = engine::Node::Create("Tasks")->AddComponent<ATBaseMananger>();
        // The sprites are empty and differ only as objects, which is enough because the checks
        // compare pointers.
        for (int i = 0; i < 3; ++i) heads_.push_back(std::make_shared<engine::Sprite>());
        tasks->sprite_HeadIcon = heads_;
    }
    FailIsAddTimeTC::EndFn Answer(int id) {
        return [this, id](bool added) {
            answers_.push_back(std::to_string(id) + (added ? "+" : "-"));
        };
    }
    FailIsAddTimeTC* offer_ = nullptr;
    std::vector<engine::SpritePtr> heads_;
    std::vector<std::string> answers_;
};

TEST_F(AddTimeTest, OffersThatRunOutTogetherComeOneAfterAnotherEachWithItsOwnHead) {
    // The ids are out of numeric order, so the answers show that offers come in the order they
    // were opened. One is on show, which leaves two waiting.
    for (int id : {2, 0, 1}) offer_->OpenFallWindow(Answer(id), id);
    EXPECT_TRUE(offer_->isOpen);
    EXPECT_TRUE(Shown(offer_->obj_Fail));
    EXPECT_FALSE(Shown(offer_->obj_Suc));
    EXPECT_EQ(offer_->img_HeadIcon->GetSprite(), heads_[2]);
    EXPECT_EQ(offer_->failQueen.size(), 2u);

    // Time for the first, by a watched ad.
    NextAd(AdResult::Completed);
    offer_->ClickSeeAdv();
    StepSeconds(0.5);
    EXPECT_EQ(offer_->souID, 0);
    EXPECT_EQ(offer_->img_HeadIcon->GetSprite(), heads_[0]);
    EXPECT_TRUE(Shown(offer_->main));
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(offer_->main->LocalScale().x, 1.0f);

    offer_->Z_BtnClick_CloseWindow();
    EXPECT_EQ(offer_->img_HeadIcon->GetSprite(), heads_[1]);
    // Answers the last offer. isOpen drops at once, while main and zhezhao stay until the
    // scale-out has ended.
    offer_->Z_BtnClick_CloseWindow();
    EXPECT_FALSE(offer_->isOpen);
    offer_->Z_BtnClick_CloseWindow();  // closed: nothing more is answered
    StepSeconds(0.25);
    EXPECT_FALSE(Shown(offer_->main));
    EXPECT_FALSE(Shown(offer_->zhezhao));
    EXPECT_EQ(answers_, (std::vector<std::string>{"2+", "0-", "1-"}));
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ditu_djjs 32"), 1);  // 2 + city 2 × 15
}

TEST_F(AddTimeTest, AFailedAdIsLoggedAndTheOfferStays) {
    offer_->OpenFallWindow(Answer(1), 1);
    NextAd(AdResult::Skipped);
    offer_->ClickSeeAdv();
    StepSeconds(0.5);
    // A skipped ad counts as neither yes nor no: the callback waits, and the player can still
    // choose.
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(offer_->isOpen);
    EXPECT_TRUE(log_.Contains("广告播放失败"));
}

TEST_F(AddTimeTest, TheOfferClearsThePauseMarkOfItsSlot) {
    PassCollectItem* slot = StartTask(1);
    // The mark is set by hand first, so that the opening has something to clear.
    bar_->BaseIDSetTimeState(1, true);
    offer_->OpenFallWindow(Answer(1), 1);
    EXPECT_FALSE(slot->isPauseTime);
}

}  // namespace
