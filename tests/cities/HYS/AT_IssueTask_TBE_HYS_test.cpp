// The swap and curtain game, played in its host panel through the shipped
// scene: the row reversed by swaps, then the curtain drawn for the visit.
#include "cities/HYS/AT_IssueTask_TBE_HYS.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/HYS/TC_Game4_TBE_HYS.h"
#include "engine/ui/Image.h"
#include "tests/cities/HYS/HYSShowsFixture.h"

namespace {

using T = AT_IssueTask_TBE_HYS;
const std::string kMain = "TC_Game4_TBE_HYS/main/";
const std::string kGiver = kMain + "giver_12";
constexpr int kSlot = 12;

// Pieces are items 2 to 6 and curtains items 0 and 1 of one numbering, so the two helpers differ
// only in the parent node.
std::string Piece(int k) {
    return kMain + "pieces/item_12_" + std::to_string(k);
}
std::string Curtain(int c) {
    return kMain + "curtains/item_12_" + std::to_string(c);
}

class SwapCurtainTest : public hysshows::ShowsTest {
protected:
    void SetUp() override {
        ShowsTest::SetUp();
        task_ = Get<T>("task_12");
        panel_ = Get<TC_Game4_TBE_HYS>("TC_Game4_TBE_HYS");
        ASSERT_TRUE(task_ && panel_);
        OpenAndAsk("puppet_stage_12", kMain, kSlot);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    // The first tap selects a piece and the second one exchanges the layers of the two.
    void Swap(int a, int b) {
        ASSERT_TRUE(TapOn(Piece(a)));
        ASSERT_TRUE(TapOn(Piece(b)));
    }
    // The row starts in the reverse of the wanted order, so exchanging the outer pair 2 and 6 and
    // then the inner pair 3 and 5 is enough, and piece 4 stays where it is. The wait outlasts the
    // second that passes before the curtains take taps.
    void Solve() {
        Swap(2, 6);
        Swap(3, 5);
        StepSeconds(1.1);
    }
    // Gives null when the element has no content image, so a comparison with a real sprite fails
    // instead of crashing.
    engine::SpritePtr Picture(const std::string& element) {
        auto* image = Get<engine::Image>(element + "/main/content");
        return image ? image->GetSprite() : nullptr;
    }
    bool Shown(int c) { return ShownAt(kMain + "shows/show_" + std::to_string(c)); }

    T* task_ = nullptr;
    TC_Game4_TBE_HYS* panel_ = nullptr;
};

TEST_F(SwapCurtainTest, TwoSwapsReverseTheRowAndTheCurtainsComeASecondLater) {
    StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(BoxOn(Curtain(0)));
    EXPECT_FALSE(BoxOn(Curtain(1)));
    const int start3 = task_->LayerOf(3);

    // A piece tapped twice is deselected and nothing moves.
    ASSERT_TRUE(TapOn(Piece(3)));
    // The sprite lists begin with piece 2, so piece 3 has index 1.
    EXPECT_EQ(Picture(Piece(3)), task_->selectedSpr[1]);
    ASSERT_TRUE(TapOn(Piece(3)));
    EXPECT_EQ(Picture(Piece(3)), task_->startSpr[1]);
    EXPECT_FALSE(task_->lastTaskItem.Get());
    EXPECT_EQ(task_->LayerOf(3), start3);

    // Read before the swap, because the swap changes the layer of piece 6 as well.
    const int start6 = task_->LayerOf(6);
    Swap(2, 6);
    EXPECT_EQ(task_->LayerOf(2), start6);
    EXPECT_TRUE(BoxOn(Piece(4))) << "one swap is not the whole order";
    Swap(3, 5);
    for (int k = 2; k <= 6; ++k) {
        // correctLayers also begins with piece 2: k = 2 reads entry 0 and k = 6 reads entry 4.
        EXPECT_EQ(task_->LayerOf(k), task_->correctLayers[static_cast<size_t>(k - 2)]);
        EXPECT_FALSE(BoxOn(Piece(k))) << "the pieces go off at once";
    }
    // The curtains are checked 0.9 s and then 1.2 s after the last swap, which brackets their
    // delay of one second.
    StepSeconds(0.9);
    EXPECT_FALSE(BoxOn(Curtain(0)));
    StepSeconds(0.3);
    EXPECT_TRUE(BoxOn(Curtain(0)));
    EXPECT_TRUE(BoxOn(Curtain(1)));
    EXPECT_EQ(task_->triggerChatStr, Text(T::kStageTwoText));

    // The right curtain is read from the task, so the test holds whether it is 0 or 1; 1 - right
    // is then the other one.
    const int right = task_->menLianIndex;
    ASSERT_TRUE(TapOn(Curtain(right)));
    EXPECT_TRUE(Shown(right));
    EXPECT_EQ(Picture(Curtain(right)), task_->menLianSpr);
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(BoxOn(Curtain(1 - right)));
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(panel_->IsCloseLocked()) << "the souvenir lies over the panel";
    EXPECT_FALSE(ShownAt(kMain + "btn_Close"));

    // The close button stays locked until the souvenir is taken, so this has to come before the
    // checks on closing.
    TakeReward(kGiver, "souvenir_12", 1.5);
    EXPECT_TRUE(Taken(kSlot));
    EXPECT_FALSE(panel_->IsCloseLocked());
    EXPECT_TRUE(ShownAt(kMain + "btn_Close"));
}

TEST_F(SwapCurtainTest, AWrongCurtainFailsAndTheRetryLeavesOnlyTheRightOne) {
    Solve();
    const int right = task_->menLianIndex;
    ASSERT_TRUE(TapOn(Curtain(1 - right)));
    EXPECT_FALSE(Shown(1 - right));
    // The task remembers which curtain was tried; that is the one the accepted retry must leave
    // off.
    EXPECT_EQ(task_->clickMenlianIndex, 1 - right);
    CloseFailure();
    AnswerAgain(true);
    EXPECT_FALSE(BoxOn(Curtain(1 - right))) << "the tried curtain stays open and off";
    EXPECT_TRUE(BoxOn(Curtain(right)));
    ASSERT_TRUE(TapOn(Curtain(right)));
    EXPECT_TRUE(Shown(right));
    EXPECT_TRUE(panel_->IsCloseLocked());
    EXPECT_FALSE(FailReported(kSlot));
}

TEST_F(SwapCurtainTest, GivingUpAfterAWrongCurtainFailsTheTask) {
    Solve();
    ASSERT_TRUE(TapOn(Curtain(1 - task_->menLianIndex)));
    CloseFailure();
    // Refusing the retry is what reports the failure; in the test above the same wrong curtain,
    // followed by an accepted retry, reports none.
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(panel_->IsCloseLocked());
}

struct SkipCase {
    const char* when;
    bool afterWrongCurtain;
    int answer;  // menLianIndex forced for the case
};

class SwapCurtainSkipTest : public SwapCurtainTest,
                            public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SwapCurtainSkipTest, ASkipOpensTheCurtainNotTriedAndCompletes) {
    const SkipCase& c = GetParam();
    // Forced before a curtain is tapped, so that both answers are played whatever the task had
    // chosen.
    task_->menLianIndex = c.answer;
    int opened = 1;  // no curtain tried: curtain 1, whatever the answer
    // In the stage 1 cases this is the only swap, so the skip meets a row with 3 and 5 still in
    // the wrong order.
    Swap(2, 6);
    if (c.afterWrongCurtain) {
        Swap(3, 5);
        StepSeconds(1.1);
        ASSERT_TRUE(TapOn(Curtain(1 - c.answer)));
        CloseFailure();
        AnswerAgain(true);
        // Only one curtain is left after the wrong one. With answer 0 the tap went to curtain 1,
        // so the skip must open curtain 0.
        opened = c.answer;
    }
    StepSeconds(0.5);
    // The outcome of the ad is set before the press that shows it; the same order is kept for the
    // completed ad below.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTriggerTask) << "a failed ad changes nothing";
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    // The ad's result arrives some frames after the press, so the test steps until the task ends,
    // for 2 s at most.
    ASSERT_TRUE(StepUntil([&] { return !task_->isTriggerTask; }, 2));
    EXPECT_TRUE(Shown(opened));
    EXPECT_FALSE(Shown(1 - opened));
    // Indices 0 and 1 are the curtains and 2 to 6 the pieces, so the loop covers all seven tap
    // targets.
    for (int k = 0; k <= 6; ++k) EXPECT_FALSE(BoxOn(k < 2 ? Curtain(k) : Piece(k)));
    // Piece 2 was swapped with piece 6 in every case, so finding it at the first place shows that
    // the skip moved it back.
    EXPECT_EQ(At(Piece(2))->LocalPosition().x, task_->Poss[0].x)
        << "the pieces go back to their places";
    EXPECT_TRUE(panel_->IsCloseLocked());
    TakeReward(kGiver, "souvenir_12", 1.5);
    EXPECT_TRUE(Taken(kSlot));
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapCurtainSkipTest,
                         ::testing::Values(SkipCase{"stage1_answer0", false, 0},
                                           SkipCase{"stage1_answer1", false, 1},
                                           SkipCase{"wrong_curtain_answer0", true, 0},
                                           SkipCase{"wrong_curtain_answer1", true, 1}),
                         [](const auto& info) { return std::string(info.param.when); });

}  // namespace
