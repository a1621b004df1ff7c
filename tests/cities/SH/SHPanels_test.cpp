// Shanghai's three panels played by taps on the shipped scene: the six
// dials (slot 0), the keypad (1) and the bubble burst (3), with the giver
// tap they share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SH/AT_IssueTask_SHRX_SH.h"
#include "cities/SH/AT_IssueTask_SHYD_SH.h"
#include "cities/SH/AT_IssueTask_YLYMP_SH.h"
#include "cities/SH/AT_TaskItem_PaoPao_SH.h"
#include "cities/SH/TC_Game0_YLYMP_SH.h"
#include "cities/SH/TC_Game1_SHRX_SH.h"
#include "cities/SH/TC_Game3_SHYD_SH.h"
#include "tests/cities/SH/SHSceneFixture.h"

namespace {

using shscene::kBubbles;
using shscene::kDials;
using shscene::kKeypad;

TEST(SHDials, TheShortestWinFromAFreshPanelTakes26Taps) {
    // A fresh dial shows no digit yet and its first tap brings 0, so digit d costs d + 1 taps: 4 +
    // 8 + 6 + 3 + 2 + 3 = 26. Six zeros still cost one tap each.
    EXPECT_EQ(TC_Game0_YLYMP_SH::TapsToReach({3, 7, 5, 2, 1, 2}), 26);
    EXPECT_EQ(TC_Game0_YLYMP_SH::TapsToReach({0, 0, 0, 0, 0, 0}), 6);
}

class SHDialsTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        // The base SetUp loads the scene, so it has to run before the task and the panel are
        // looked up. A failed ASSERT in SetUp makes gtest skip the test body, which is why the
        // tests use both pointers unchecked.
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_YLYMP_SH>(0);
        panel_ = PanelOf<TC_Game0_YLYMP_SH>("TC_Game0_YLYMP_SH");
        ASSERT_TRUE(task_ && panel_);
    }
    static std::string Dial(int k) { return kDials + "dials/dial_" + std::to_string(k); }
    AT_IssueTask_YLYMP_SH* task_ = nullptr;
    TC_Game0_YLYMP_SH* panel_ = nullptr;
};

TEST_F(SHDialsTest, ThePanelOpensAfterTheRequestAndAgainAtOnceOnTheNextTap) {
    Ask(0, 0.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    EXPECT_FALSE(ShownAt(kDials)) << "the request first";
    Ask(0, 0.2);
    EXPECT_FALSE(ShownAt(kDials)) << "a tap while the bubble shows does nothing";
    ASSERT_TRUE(StepUntil([&] { return ShownAt(kDials); }, 6));
    StepSeconds(0.5);
    // The first tap brings 0 and the other nine count up to 9, so the next one shows the wrap.
    PressTimes(Dial(0), 10);
    EXPECT_EQ(panel_->btnIndex[0], 9);
    PressAt(Dial(0));
    EXPECT_EQ(panel_->btnIndex[0], 0) << "9 steps to 0";
    panel_->CloseWindow();
    StepSeconds(0.6);
    Tap(Giver(0));
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kDials)) << "a later tap opens it at once";
    EXPECT_EQ(panel_->btnIndex[0], 0) << "the dials stay where they were";
}

TEST_F(SHDialsTest, TheAnswerCompletesTheTaskAndClosesThePanel) {
    Ask(0, 0.5);
    ASSERT_TRUE(StepUntil([&] { return ShownAt(kDials); }, 6));
    StepSeconds(0.5);
    const std::vector<int> answer = {3, 7, 5, 2, 1, 2};
    // One tap more than the digit, because the dials are fresh: 3 takes four taps. On dials used
    // before, these counts would land elsewhere.
    for (int k = 0; k < 6; ++k) PressTimes(Dial(k), answer[static_cast<size_t>(k)] + 1);
    // No frame is stepped after the last tap, so the task must end within that tap; only the
    // closing of the panel takes time.
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt(kDials));
    TakeReward(0);
    EXPECT_TRUE(Taken(0));
}

class SHKeypadTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_SHRX_SH>(1);
        panel_ = PanelOf<TC_Game1_SHRX_SH>("TC_Game1_SHRX_SH");
        ASSERT_TRUE(task_ && panel_);
        // The request and the opening are part of SetUp, so each keypad test starts with the panel
        // up and its display empty.
        Ask(1, 0.5);
        ASSERT_TRUE(StepUntil([&] { return ShownAt(kKeypad); }, 8));
        StepSeconds(0.5);
    }
    // A key that can't be pressed ends this helper at once, but not the test calling it, which
    // goes on with the digits entered so far.
    void Dial(const std::string& digits) {
        for (char c : digits) ASSERT_TRUE(PressAt(kKeypad + "keys/key_" + std::string(1, c)));
    }
    AT_IssueTask_SHRX_SH* task_ = nullptr;
    TC_Game1_SHRX_SH* panel_ = nullptr;
};

TEST_F(SHKeypadTest, ANinthDigitIsIgnoredAndTheDeleteKeyMakesRoom) {
    PressAt(kKeypad + "btn_Delete");  // on an empty display: nothing
    EXPECT_EQ(panel_->phone, "");
    // The display holds eight digits, so the 9 is dropped, not kept for later. The delete then
    // takes the 8 away, and a new 9 fills its place.
    Dial("123456789");
    EXPECT_EQ(panel_->phone, "12345678");
    PressAt(kKeypad + "btn_Delete");
    Dial("9");
    EXPECT_EQ(panel_->phone, "12345679");
    EXPECT_EQ(panel_->txt->GetText(), "12345679");
}

TEST_F(SHKeypadTest, AWrongOrShortNumberFailsWithARetryAndTheRightOneCompletes) {
    // Four digits are a legal entry for the call key: it judges what stands there and does not
    // wait for eight.
    Dial("5391");
    PressAt(kKeypad + "keys/key_call");
    CloseFailureSaying(TC_Game1_SHRX_SH::kFailText, TC_Game1_SHRX_SH::kAgainText, 1);
    AnswerAgain(true);
    // The retry has to empty the display, or the right number would be added behind 5391 and cut
    // off at eight digits.
    EXPECT_EQ(panel_->phone, "");
    Dial(TC_Game1_SHRX_SH::kNumber);
    PressAt(kKeypad + "keys/key_call");
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt(kKeypad));
}

TEST_F(SHKeypadTest, GivingUpClosesThePanelAndFailsTheTask) {
    // Full length but wrong, so this covers the other way to fail.
    Dial("00000000");
    PressAt(kKeypad + "keys/key_call");
    CloseFailure(1, 2);
    AnswerAgain(false);
    StepSeconds(0.3);
    EXPECT_TRUE(FailReported(1));
    EXPECT_FALSE(ShownAt(kKeypad));
}

class SHBubblesTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_SHYD_SH>(3);
        panel_ = PanelOf<TC_Game3_SHYD_SH>("TC_Game3_SHYD_SH");
        ASSERT_TRUE(task_ && panel_);
        Ask(3, 0.5);
        ASSERT_TRUE(StepUntil([&] { return ShownAt(kBubbles); }, 8));
        StepSeconds(0.5);
        // The board has a path of its own outside the panel's, so the panel being shown does not
        // prove that the board is.
        ASSERT_TRUE(ShownAt("shyd_board"));
    }
    AT_TaskItem_PaoPao_SH* Bubble(int k) const {
        return panel_->aT_TaskItem_PaoPao_SH[static_cast<size_t>(k)].Get();
    }
    // Board sizes, row by row (3 rows of 4).
    void Board(const std::vector<int>& sizes) {
        for (int k = 0; k < 12; ++k) Bubble(k)->SetSize(sizes[static_cast<size_t>(k)]);
    }
    std::vector<int> Sizes() const {
        std::vector<int> out;
        for (int k = 0; k < 12; ++k) out.push_back(Bubble(k)->i);
        return out;
    }
    bool TapBubble(int k) { return TapOn("shyd_board/paopao_" + std::to_string(k)); }
    AT_IssueTask_SHYD_SH* task_ = nullptr;
    TC_Game3_SHYD_SH* panel_ = nullptr;
};

TEST_F(SHBubblesTest, ATapGrowsABubbleAndABurstChainsForFree) {
    Board({0, 4, 4, 0,  //
           0, 0, 3, 0,  //
           0, 0, 0, 0});
    ASSERT_TRUE(TapBubble(0));
    EXPECT_EQ(Bubble(0)->i, 1) << "an empty bubble grows to 1";
    EXPECT_EQ(panel_->count, 5);
    // Bubble 1 bursts; its right drop bursts bubble 2; the left drops of
    // both pass the emptied bubble 1 and grow bubble 0 twice, bubble 2's
    // down drop grows bubble 6; drops pass through empty bubbles.
    ASSERT_TRUE(TapBubble(1));
    EXPECT_EQ(panel_->count, 4);
    StepSeconds(3);
    // Bubble 0 had 1 from the tap and gets two drops, which makes 3. Bubble 6 goes from 3 to 4 and
    // stays: 4 is still a standing size, and only the next tap or drop would burst it.
    EXPECT_EQ(Sizes(), (std::vector<int>{3, 0, 0, 0,  //
                                         0, 0, 4, 0,  //
                                         0, 0, 0, 0}));
    EXPECT_EQ(panel_->count, 4) << "the chain costs no tap";
    EXPECT_FALSE(panel_->DropsFlying());
}

TEST_F(SHBubblesTest, EmptyingTheBoardWinsOnceTheLastDropHasGone) {
    // The only bubble bursts and its drops meet nothing but empty ones, which let them pass, so
    // the board is empty after a single tap.
    Board({0, 0, 0, 0,  //
           0, 4, 0, 0,  //
           0, 0, 0, 0});
    ASSERT_TRUE(TapBubble(5));
    EXPECT_FALSE(Success()->IsOpen()) << "the drops still fly";
    StepSeconds(2);
    EXPECT_TRUE(panel_->isOver);
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
}

TEST_F(SHBubblesTest, TheSixthTapDecidesOnceAndARetryDrawsAFreshBoard) {
    Board({1, 1, 1, 1,  //
           1, 1, 1, 1,  //
           1, 1, 1, 1});
    // Six taps only raise bubbles 0 to 5 from 1 to 2. Nothing bursts, so no drop is in the air and
    // the try is lost with the last tap.
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(TapBubble(k)) << k;
    EXPECT_FALSE(BoxOn("shyd_board/paopao_11") && Bubble(11)->i == 0);
    EXPECT_FALSE(TapBubble(7) && panel_->count < 0) << "no seventh tap";
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->IsDecided());
    // Called by hand in place of the drop. A second decision would open another failure box on top
    // of the one closed next.
    panel_->IsGameOver();  // a late drop's end asks again: nothing more
    CloseFailure(1, 2);
    AnswerAgain(true);
    EXPECT_EQ(panel_->count, 6);
    EXPECT_FALSE(panel_->IsDecided());
    // Every bubble must take taps again, whatever size the new draw gave it.
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(BoxOn("shyd_board/paopao_" + std::to_string(k)));
}

TEST_F(SHBubblesTest, ATimeOutClosesThePanelAndALateWinCompletesNothing) {
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kBubbles));
    // An empty board is a won one, so only the earlier time-out can keep the call below from
    // opening the success box.
    Board(std::vector<int>(12, 0));
    panel_->IsGameOver();
    StepSeconds(4);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_TRUE(FailReported(3));
}

}  // namespace
