// Shanghai's tasks played in the scene and in its two close-up panels: the
// memory boxes (slot 2), the window cleaning (4), the couple (5), the signal
// order (6), the answer bubbles (7), the lucky draw (8) and the person
// finds (9).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SH/AT_IssueTask_HB_SH.h"
#include "cities/SH/AT_IssueTask_JDHCB_SH.h"
#include "cities/SH/AT_IssueTask_LCP_SH.h"
#include "cities/SH/AT_IssueTask_MB_SH.h"
#include "cities/SH/AT_IssueTask_QP_SH.h"
#include "cities/SH/AT_IssueTask_SHCQ_SH.h"
#include "cities/SH/AT_IssueTask_SIXGOD_SH.h"
#include "level/minigames/BaseGamePanel.h"
#include "tests/cities/SH/SHSceneFixture.h"

namespace {

using shscene::kBoxes;
using shscene::kWindow;

// The slots tested with this class share no opening steps, so each test looks up its own task and
// asks for it.
class SHSmallTasksTest : public shscene::SHSceneTest {};

// ---- the memory boxes (slot 2) ---------------------------------------------------------

class SHBoxesTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_MB_SH>(2);
        ASSERT_TRUE(task_);
        // The giver sits inside the close-up panel, so the panel has to be opened before the
        // request can be tapped.
        Tap("mb_2");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kBoxes));
        Ask(kBoxes + "giver_2", 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // The request and the 3 s show have run; the question is up.
    void WaitForChoice() {
        // The limit covers the request bubble and the show together. A failure here ends only the
        // helper, and the test goes on to its own checks.
        ASSERT_TRUE(StepUntil([&] { return ShownAt(kBoxes + "btn_Start"); }, 10));
    }
    static std::string Box(int k) { return kBoxes + "item_2_" + std::to_string(k); }
    AT_IssueTask_MB_SH* task_ = nullptr;
};

TEST_F(SHBoxesTest, WatchAgainIsOfferedOnceAndBoxesTwoAndFourWin) {
    WaitForChoice();
    EXPECT_FALSE(BoxOn(Box(2))) << "no pick before the start";
    ASSERT_TRUE(PressAt(kBoxes + "btn_Again"));
    WaitForChoice();
    EXPECT_FALSE(ShownAt(kBoxes + "btn_Again")) << "once per start";
    ASSERT_TRUE(PressAt(kBoxes + "btn_Start"));
    StepSeconds(0.2);
    ASSERT_TRUE(TapOn(Box(2)));
    // A box picked rightly stops taking taps, so it can't be counted twice.
    EXPECT_FALSE(BoxOn(Box(2)));
    ASSERT_TRUE(TapOn(Box(4)));
    // The close button stays away from the winning pick until the reward is taken, which keeps the
    // player in the panel where the giver is.
    EXPECT_FALSE(ShownAt(kBoxes + "btn_Close")) << "held from the win";
    StepSeconds(1.2);
    EXPECT_TRUE(task_->isTaskEnd);
    ASSERT_TRUE(TakeReward(kBoxes + "giver_2", *task_));
    EXPECT_TRUE(ShownAt(kBoxes + "btn_Close"));
}

TEST_F(SHBoxesTest, AWrongBoxFailsAndTheRetryShowsAgainWithBothChoices) {
    WaitForChoice();
    PressAt(kBoxes + "btn_Start");
    StepSeconds(0.2);
    // Box 2 is a right one, so correntCount has something to lose before box 0 fails the try.
    // Without it the zero checked after the retry would prove nothing.
    TapOn(Box(2));
    TapOn(Box(0));
    CloseFailureSaying(AT_IssueTask_MB_SH::kFailText, AT_IssueTask_MB_SH::kAgainText, 1);
    AnswerAgain(true);
    EXPECT_EQ(task_->correntCount, 0);
    WaitForChoice();
    // The second look is used up per start, and a retry counts as a new start, so it is offered
    // again.
    EXPECT_TRUE(ShownAt(kBoxes + "btn_Again"));
}

TEST_F(SHBoxesTest, ATimeOutDropsTheShowsEnd) {
    StepSeconds(1);
    task_->TaskTimeOut();
    // Longer than the 3 s show, so that its end, if still pending, would have time to bring the
    // question up.
    StepSeconds(6);
    EXPECT_FALSE(ShownAt(kBoxes + "btn_Start"));
    EXPECT_TRUE(ShownAt(kBoxes + "btn_Close"));
}

// ---- the window cleaning (slot 4) ------------------------------------------------------

TEST(SHWindow, LinesOneToThreeStandRightTheOthersLeft) {
    // The index counts from 0, so the right side belongs to 1, 2 and 3, while 0, 4 and 5 fall to
    // the left.
    const std::vector<ChatOffset> want = {ChatOffset::left,  ChatOffset::right, ChatOffset::right,
                                          ChatOffset::right, ChatOffset::left,  ChatOffset::left};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(AT_IssueTask_SHCQ_SH::SideOf(c), want[c]) << c;
}

class SHWindowTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_SHCQ_SH>(4);
        ASSERT_TRUE(task_);
        Tap("window_4");
        StepSeconds(0.5);
        Ask(kWindow + "giver_4", 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    static std::string Pane(int k) { return kWindow + "item_4_" + std::to_string(k); }
    AT_IssueTask_SHCQ_SH* task_ = nullptr;
};

TEST_F(SHWindowTest, TheFivePanesInTurnCompleteAndAWrongOneRestartsFromLineOne) {
    EXPECT_EQ(task_->dialogs[0], Text(1530));
    ASSERT_TRUE(TapOn(Pane(0)));
    // count starts at 1 and names the line now being asked, so the first right pane moves it to 2.
    EXPECT_EQ(task_->count, 2);
    TapOn(Pane(0));  // right for the first line, wrong for the second
    CloseFailureSaying(AT_IssueTask_SHCQ_SH::kFailText, AT_IssueTask_SHCQ_SH::kAgainText, 1);
    AnswerAgain(true);
    // The wrong pane costs the progress made: the retry goes back to 1, and the bubble's side
    // returns to that of the first line.
    EXPECT_EQ(task_->count, 1);
    EXPECT_EQ(task_->chatOffset, ChatOffset::left);
    // Four of the five panes; the last is left out of the loop to show that the task does not end
    // before it.
    for (int k : {0, 8, 4, 10}) {
        ASSERT_TRUE(TapOn(Pane(k))) << k;
        StepSeconds(0.3);
    }
    EXPECT_FALSE(task_->isTaskEnd);
    ASSERT_TRUE(TapOn(Pane(11)));
    EXPECT_TRUE(task_->isTaskEnd);
    // Pane 3 was never tapped, so this shows that the win takes away the unused panes too.
    EXPECT_FALSE(ShownAt(Pane(3))) << "the panes go";
    EXPECT_FALSE(ShownAt(kWindow + "btn_Close"));
    ASSERT_TRUE(TakeReward(kWindow + "giver_4", *task_));
    EXPECT_TRUE(ShownAt(kWindow + "btn_Close"));
}

// ---- the couple (slot 5) ----------------------------------------------------------------

class SHCoupleTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_SIXGOD_SH>(5);
        ASSERT_TRUE(task_);
    }
    AT_IssueTask_SIXGOD_SH* task_ = nullptr;
};

TEST_F(SHCoupleTest, EachRequestUnlocksItsItemAndTheThirdFindCompletes) {
    Ask(5, 0.5);  // her first line
    EXPECT_FALSE(BoxOn(Item(5, 0))) << "not yet asked for";
    Ask(5, 0.5);  // his request
    EXPECT_TRUE(BoxOn(Item(5, 0)));
    // Asked again with the item still out there, the giver must not move on, or a request could be
    // passed without its find.
    Ask(5, 0.5);
    EXPECT_EQ(task_->index, 1) << "a request stands until its item is found";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapOn(Item(5, i))) << i;
        StepSeconds(0.8);
        // One tap is enough between finds, as her opening line comes only once. No tap follows the
        // third find, so the find itself must complete the task.
        if (i < 2) Ask(5, 0.5);
    }
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(SHCoupleTest, TheDecoyComesWithTheThirdRequestAndFailsTheTask) {
    for (int step = 0; step < 2; ++step) {
        Ask(5, 0.5);
        // Needed in the first round, after her line. In the second round the request already
        // stands, and this tap changes nothing.
        Ask(5, 0.5);
        EXPECT_FALSE(BoxOn(Item(5, 3))) << step;
        TapOn(Item(5, step));
        StepSeconds(0.8);
    }
    Ask(5, 0.5);
    EXPECT_TRUE(BoxOn(Item(5, 3)));
    TapOn(Item(5, 3));
    // CloseFailure hands back the text it closed, so the reason for the failure is checked along
    // with the failure.
    EXPECT_EQ(CloseFailure(1, kNoRetry), Text(AT_IssueTask_SIXGOD_SH::kFailText));
    EXPECT_TRUE(FailReported(5));
}

// ---- the signal order (slot 6) -----------------------------------------------------------

class SHSignalTest : public shscene::SHSceneTest {
protected:
    void SetUp() override {
        SHSceneTest::SetUp();
        task_ = TaskAt<AT_IssueTask_LCP_SH>(6);
        ASSERT_TRUE(task_);
        Ask(6, 2.5);
    }
    AT_IssueTask_LCP_SH* task_ = nullptr;
};

TEST_F(SHSignalTest, TheSwitchWorksOnceAfterTheFirstItemAndTheOrderCompletes) {
    // The switch takes no tap until item 0 has been found, and none after its single use.
    EXPECT_FALSE(BoxOn("lcp_switch")) << "before the radio";
    ASSERT_TRUE(TapOn(Item(6, 0)));
    EXPECT_TRUE(ShownAt("lcp_device"));
    ASSERT_TRUE(TapOn("lcp_switch"));
    EXPECT_FALSE(BoxOn("lcp_switch"));
    // The picture shown is that of the item due next, and item 2 comes first in the order.
    EXPECT_EQ(task_->sprRenderer->sprite, task_->musicSPr[2]);
    StepSeconds(3);  // every item out, 0.5 s apart
    // With item 5 tapped last, the order is 2, 3, 1, 4, 5. After these four the picture is
    // musicSPr[5], and the final tap puts the starting one back.
    for (int i : {2, 3, 1, 4}) {
        ASSERT_TRUE(TapOn(Item(6, i))) << i;
        StepSeconds(0.6);
    }
    EXPECT_EQ(task_->sprRenderer->sprite, task_->musicSPr[5]);
    ASSERT_TRUE(TapOn(Item(6, 5)));
    EXPECT_EQ(task_->sprRenderer->sprite, task_->startSpr);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(SHSignalTest, AnItemOutOfOrderFailsAndADrawPastTheOrderKeepsThePicture) {
    // FlashPicture takes a place in the order, not an item: place 1 holds item 3, hence
    // musicSPr[3]. The five places run from 0 to 4, so 5 is past the end and gives an empty
    // sprite.
    EXPECT_EQ(task_->FlashPicture(5), engine::SpritePtr());
    EXPECT_EQ(task_->FlashPicture(1), task_->musicSPr[3]);
    TapOn(Item(6, 0));
    TapOn("lcp_switch");
    StepSeconds(3);
    TapOn(Item(6, 2));
    // After item 2 the order wants item 3, so item 1 is a wrong tap here although it belongs to
    // the order later.
    TapOn(Item(6, 1));
    CloseFailure(1, kNoRetry);
    EXPECT_TRUE(FailReported(6));
}

// ---- the answer bubbles (slot 7) and the lucky draw (8) -----------------------------------

TEST_F(SHSmallTasksTest, RightAnswersCountAndAWrongOneFails) {
    auto* task = TaskAt<AT_IssueTask_JDHCB_SH>(7);
    ASSERT_TRUE(task);
    EXPECT_FALSE(BoxOn("jdhcb_7_0_0")) << "hidden before the grant";
    Ask(7, 0.5);
    // The bubbles take taps only once they have faded in; the 1.2 s that follow cover the rest of
    // the fade.
    EXPECT_FALSE(BoxOn("jdhcb_7_0_0")) << "not during its fade-in";
    StepSeconds(1.2);
    ASSERT_TRUE(TapOn("jdhcb_7_0_0"));
    EXPECT_EQ(task->nowCount, 1);
    StepSeconds(1.2);
    // This is the other answer to the question just solved. It must go as well, or one question
    // could be answered twice.
    EXPECT_FALSE(BoxOn("jdhcb_7_0_1")) << "an answered question closes";
    ASSERT_TRUE(TapOn("jdhcb_7_1_1"));
    CloseFailure(1, kNoRetry);
    EXPECT_TRUE(FailReported(7));
    // The third question was never touched, so the failure itself must have closed it.
    EXPECT_FALSE(BoxOn("jdhcb_7_2_0"));
}

TEST(SHDraw, TheOddsFallToASureWinByTheNinthDraw) {
    int odds = AT_IssueTask_HB_SH::kFirstOdds;
    std::vector<int> seen;
    for (int draw = 0; draw < 10; ++draw) {
        seen.push_back(odds);
        // DrawOnce takes the odds by reference and lowers them by one on a loss. Eight losses
        // bring 9 down to 1; the ninth draw then gets 1 - 1 = 0, which wins, and the odds stay at
        // 1.
        AT_IssueTask_HB_SH::DrawOnce(odds, [](int n) { return n - 1; });  // never 0 while n > 1
    }
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 1}));
    int sure = 1;
    EXPECT_TRUE(AT_IssueTask_HB_SH::DrawOnce(sure, [](int n) { return n - 1; }));
}

TEST_F(SHSmallTasksTest, ThreeOpeningsATryAndOpenedItemsStayOpen) {
    auto* task = TaskAt<AT_IssueTask_HB_SH>(8);
    ASSERT_TRUE(task);
    Ask(8, 2.5);
    task->randIndex = 1000;  // no win in this try
    // Three openings without a win use up the try, so the failure box has to follow the third.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapOn(Item(8, i)));
    EXPECT_TRUE(ShownAt("reveal_8_0"));
    CloseFailureSaying(AT_IssueTask_HB_SH::kFailText, AT_IssueTask_HB_SH::kAgainText, 2);
    AnswerAgain(true);
    EXPECT_FALSE(BoxOn(Item(8, 0))) << "opened stays open";
    // A draw among one value can only give 0, the winning one, so the next opening wins whatever
    // the random source does.
    task->randIndex = 1;  // sure
    // Items 0 to 2 were opened in the first try and stay so, which makes this the first one still
    // closed.
    ASSERT_TRUE(TapOn(Item(8, 3)));
    StepSeconds(1.2);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(SHSmallTasksTest, EachFoundItemBringsOutItsPerson) {
    EXPECT_FALSE(ShownAt("person_9_1"));
    Ask(9, 2.5);
    TapOn(Item(9, 1));
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt("person_9_1"));
    // The find must bring out the person with its own number only, not the whole group.
    EXPECT_FALSE(ShownAt("person_9_0"));
}

}  // namespace
