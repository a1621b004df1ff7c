/*
 * Plays the diving panel of slot 9 in the loaded scene: the helpers open the panel, take the task
 * from its giver, and send a diver by a tap on a platform and then one in the bubble that opens. A
 * dive counts twice, in clickCountForCutTime when it starts and in clickCount and nowScore when
 * the diver lands, so the tests step time between taps and checks. The finished slots have to be
 * set before the scene is loaded, and the panel and task pointers are fetched after it.
 */
#include "cities/BJ/TC_Game0_TST_BJ.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cities/BJ/AT_IssueTask_LYBB_BJ.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/BJ/BJStadiumFixture.h"

namespace {

using Set = std::array<bool, TC_Game0_TST_BJ::kDivers>;

const std::string kPanel = "TC_Game0_TST_BJ";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = kMain + "giver_9";
constexpr int kSlot = 9;
// High, high, low, high, high: each diver on the platform that scores more.
constexpr Set kWinning{true, true, false, true, true};

class DivingTest : public bjstadium_test::BJStadiumTest {
protected:
    void SetUp() override {
        BJStadiumTest::SetUp();
        Finished({});
        LoadBJ();
        Bind();
    }
    // Kept apart from SetUp because the restoring fixture loads with another list and then binds
    // the same way. A missing object is a fatal failure during SetUp, after which gtest skips the
    // test body, so tests use both pointers unchecked.
    void Bind() {
        panel_ = Get<TC_Game0_TST_BJ>(kPanel);
        task_ = Get<AT_IssueTask_LYBB_BJ>("task_9");
        ASSERT_TRUE(panel_ && task_);
    }
    void OpenPanel() {
        Tap("BJ_TiaoShuiGuan");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    void Give() {
        OpenPanel();
        Tap(kGiver);
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    bool Platform(int k) { return PressAt(kMain + "tiaotai_" + std::to_string(k)); }
    bool Choice(int i, bool high) {
        return PressAt(kMain + (high ? "paopao_0/high_" : "paopao_1/low_") + std::to_string(i));
    }
    // Diver i sent from its platform by the player's taps.
    void DiveBy(int i, bool high) {
        // The 0.2 s wait outlasts the bubble's 0.16 s opening move. The last 0.1 s is shorter than
        // a dive, so the diver is still in the air on return.
        ASSERT_TRUE(Platform(high ? 0 : 1));
        StepSeconds(0.2);
        ASSERT_TRUE(panel_->IsBubbleOpen(high ? 0 : 1));
        ASSERT_TRUE(Choice(i, high)) << i;
        StepSeconds(0.1);
    }
    void DiveAll(const Set& high) {
        // Dives overlap, since the next one starts without waiting for a landing. The 1.5 s at the
        // end lets the fifth diver land, so nowScore holds the full total on return.
        for (int i = 0; i < TC_Game0_TST_BJ::kDivers; ++i) DiveBy(i, high[i]);
        StepSeconds(1.5);
    }
    // The five score images read `digits`.
    void ExpectScoreShows(const std::string& digits) {
        // Image d shows character d of the string: for 44805, image 2 must carry scoreSprites[8].
        for (int d = 0; d < 5; ++d) {
            engine::Image* img = panel_->scoreImage[d].Get();
            ASSERT_TRUE(img);
            EXPECT_EQ(img->GetSprite(), panel_->scoreSprites[digits[d] - '0']) << d;
        }
    }

    TC_Game0_TST_BJ* panel_ = nullptr;
    AT_IssueTask_LYBB_BJ* task_ = nullptr;
};

// Total gives the score of a set without playing it. Bit i stands for diver i, so 27, binary
// 11011, puts divers 0, 1, 3 and 4 high and diver 2 low, which is kWinning. The upper bound
// checked on each total shows that the target is also the best score there is.
TEST_F(DivingTest, OnlyOneOfTheThirtyTwoSetsReachesTheWinningTotal) {
    int reaching = 0;
    for (int bits = 0; bits < 32; ++bits) {
        Set high{};
        for (int i = 0; i < 5; ++i) high[i] = (bits >> i) & 1;
        const int total = panel_->Total(high);
        EXPECT_LE(total, TC_Game0_TST_BJ::kWinScore) << bits;
        if (total == TC_Game0_TST_BJ::kWinScore) {
            ++reaching;
            EXPECT_EQ(high, kWinning);
        }
    }
    EXPECT_EQ(reaching, 1);
}

TEST_F(DivingTest, TheWinningDivesInAnyOrderCompleteTheTaskAndLockThePanelUntilTheSouvenir) {
    Give();
    // Diver 1 is held back as the fifth, so that the pause can be seen to come with the last start
    // and not with the fourth.
    for (int i : {4, 2, 0, 3}) DiveBy(i, kWinning[i]);
    EXPECT_FALSE(SlotPaused(kSlot)) << "four dives started";
    DiveBy(1, kWinning[1]);
    EXPECT_TRUE(SlotPaused(kSlot)) << "the fifth dive pauses the countdown as it starts";
    EXPECT_FALSE(Choice(1, false)) << "a diver dives once";
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 3));
    EXPECT_EQ(panel_->nowScore, TC_Game0_TST_BJ::kWinScore);
    ExpectScoreShows("44805");
    EXPECT_FALSE(task_->isTriggerTask);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(kSlot));

    PressAt(kMain + "btn_Close");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "locked between the win and the souvenir";
    TakeReward(kGiver, "souvenir_9");
    ASSERT_TRUE(task_->isTaskGet);
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(DivingTest, AWrongSetFailsWithItsTextsAndARetryStartsAgainFromZero) {
    Give();
    // Diver 2 is the one difference from kWinning, and it leaves the total 35 short of 44805.
    DiveAll({true, true, true, true, true});
    EXPECT_EQ(panel_->nowScore, 44770);
    CloseFailure(3);
    EXPECT_EQ(Failure()->txt_reason.Get()->GetText(), Text(TC_Game0_TST_BJ::kFailTextID));
    EXPECT_EQ(Again()->txt_StringInfo.Get()->GetText(), Text(TC_Game0_TST_BJ::kAgainTextID));
    EXPECT_FALSE(task_->isTaskEnd);
    AnswerAgain(true);
    EXPECT_TRUE(task_->isTriggerTask);
    EXPECT_EQ(panel_->nowScore, 0);
    EXPECT_EQ(panel_->clickCount, 0);
    ExpectScoreShows("00000");
    // The daiding_ images are the look before a dive and the tiaowan_ images the look after it, so
    // a retry has to swap both sets back.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(ShownAt(kMain + "daiding_" + std::to_string(i))) << i;
        EXPECT_FALSE(ShownAt(kMain + "tiaowan_" + std::to_string(i))) << i;
    }
    DiveAll(kWinning);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 6));
    EXPECT_FALSE(FailReported(kSlot));
}

TEST_F(DivingTest, GivingUpAfterALossFailsTheTask) {
    Give();
    DiveAll({false, false, false, false, false});
    CloseFailure(3);
    AnswerAgain(false);
    // isTaskEnd is true after a win as well, so the failure report is what tells a given-up task
    // from a completed one.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(kSlot));
}

TEST_F(DivingTest, ABubbleClosesFiveSecondsAfterItsOpeningMoveEndsAndKeepsItsTimeAcrossADive) {
    Give();
    ASSERT_TRUE(Platform(0));
    StepSeconds(0.3);
    ASSERT_TRUE(Platform(1));
    EXPECT_FALSE(panel_->IsBubbleOpen(0)) << "opening one closes the other";
    EXPECT_TRUE(panel_->IsBubbleOpen(1));
    // Bubble 0 had stood open about 0.14 s past its move, 0.3 less 0.16. The zero shows that
    // switching bubbles starts the count afresh, unlike the dive further down, which keeps it.
    EXPECT_FLOAT_EQ(panel_->time1, 0);
    // Bubble 1 opened now; its move takes 0.16 s, then it stands open 5 s.
    StepSeconds(5.05);
    EXPECT_TRUE(panel_->IsBubbleOpen(1)) << "the opening move does not count";
    StepSeconds(0.2);
    EXPECT_FALSE(panel_->IsBubbleOpen(1));

    // Open 3 s, then a dive closes it with its time kept: 2 s more after it reopens.
    ASSERT_TRUE(Platform(0));
    StepSeconds(0.16 + 3);
    ASSERT_TRUE(Choice(0, true));
    EXPECT_FALSE(panel_->IsBubbleOpen(0));
    EXPECT_NEAR(panel_->time1, 3, 0.05);
    StepSeconds(0.5);
    ASSERT_TRUE(Platform(0));
    // The 3 s kept and 1.85 s more make 4.85 s, just under the limit of 5; the next 0.2 s takes it
    // to 5.05 s.
    StepSeconds(0.16 + 1.85);
    EXPECT_TRUE(panel_->IsBubbleOpen(0));
    StepSeconds(0.2);
    EXPECT_FALSE(panel_->IsBubbleOpen(0));
}

TEST_F(DivingTest, ASkipWhileDiversAreInTheAirCompletesAtOnceAndTheLandingsAddNothing) {
    Give();
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(1);
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));
    EXPECT_FALSE(task_->isTaskEnd);

    DiveBy(0, true);
    DiveBy(1, false);
    DiveBy(2, false);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 2));
    const int scoreAtSkip = panel_->nowScore;
    const int landedAtSkip = panel_->clickCount;
    EXPECT_LT(landedAtSkip, 3) << "a diver was still in the air";
    EXPECT_FALSE(Success()->IsOpen()) << "a skip shows no success pop-up";
    EXPECT_FALSE(task_->isTriggerTask);
    StepSeconds(2);
    EXPECT_EQ(panel_->nowScore, scoreAtSkip);
    EXPECT_EQ(panel_->clickCount, landedAtSkip);
    // The images show the finished score although nowScore holds just what had landed by the skip,
    // so after a skip the two do not agree.
    ExpectScoreShows("44805");
    EXPECT_FALSE(Platform(0));
    EXPECT_FALSE(Choice(3, true)) << "a skipped game takes no dives";
    EXPECT_TRUE(panel_->IsCloseLocked());
}

TEST_F(DivingTest, BeforeTheTaskThePanelOpensWithoutPlatformsOrSkipAndATimeOutStopsTheGame) {
    OpenPanel();
    StepSeconds(0.5);
    EXPECT_FALSE(Platform(0));
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    Tap(kGiver);
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    DiveBy(3, true);
    // Called directly in place of running the countdown out, 0.1 s after diver 3 set off, so that
    // the landing falls after the task has ended.
    task_->TaskTimeOut();
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Choice(i, true)) << i;
        EXPECT_FALSE(Choice(i, false)) << i;
    }
    StepSeconds(2);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_EQ(panel_->nowScore, 0) << "a dive landing after the time-out counts nothing";
}

TEST_F(DivingTest, APlayerWinsByFingerTapsHighHighLowHighHigh) {
    ASSERT_TRUE(TapScreen("BJ_TiaoShuiGuan/main/content"));
    StepSeconds(0.5);
    ASSERT_TRUE(TapScreen(kGiver + "/main/content"));
    StepSeconds(0.5);
    ASSERT_TRUE(task_->isTriggerTask);
    for (int i = 0; i < TC_Game0_TST_BJ::kDivers; ++i) {
        const bool high = kWinning[i];
        ASSERT_TRUE(TapScreen(kMain + (high ? "tiaotai_0" : "tiaotai_1")));
        StepSeconds(0.3);
        ASSERT_TRUE(
            TapScreen(kMain + (high ? "paopao_0/high_" : "paopao_1/low_") + std::to_string(i)));
        StepSeconds(0.2);
        EXPECT_EQ(panel_->clickCountForCutTime, i + 1) << "diver " << i;
    }
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 6));
    // The task-done notice first, then the giver in the panel holds the reward.
    ASSERT_TRUE(StepUntil([&] { return ShownAt("SucTellTC/main"); }, 8));
    StepSeconds(0.5);
    ASSERT_TRUE(TapScreen("SucTellTC/main/btn"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt("SucTellTC/main"));
    ASSERT_TRUE(TapScreen(kGiver + "/main/content"));
    StepSeconds(1);  // the souvenir grows into the reward bubble
    auto* giver = Get<AT_TriggerElement>(kGiver);
    ASSERT_TRUE(giver);
    EXPECT_TRUE(giver->model.Get()) << "the reward bubble opened";
    ASSERT_TRUE(TapScreen("souvenir_9/main/content"));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskGet);
}

// A visit after the souvenir was taken. SetUp calls the stadium fixture's version and not
// DivingTest's, which would already load the scene with an empty list; the slot has to be listed
// before LoadBJ.
class DivingRestoreTest : public DivingTest {
protected:
    void SetUp() override {
        BJStadiumTest::SetUp();
        Finished({kSlot});
        LoadBJ();
        Bind();
    }
};

TEST_F(DivingRestoreTest, ATakenSouvenirShowsTheFinishedLookOnTheNextVisit) {
    OpenPanel();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(ShownAt(kMain + "daiding_" + std::to_string(i))) << i;
        EXPECT_TRUE(ShownAt(kMain + "tiaowan_" + std::to_string(i))) << i;
    }
    ExpectScoreShows("44805");
    EXPECT_FALSE(Platform(0));
    EXPECT_FALSE(Platform(1));
}

}  // namespace
