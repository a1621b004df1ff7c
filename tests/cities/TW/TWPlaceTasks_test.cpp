// Taiwan's place tasks on the shipped scene: the swap-piece puzzle (slot 6)
// and its four revealing tasks, the blind countdown (4), the duel (2), the
// settling posters (7), the earrings (9), the item lists (10-12) and the
// pair (14).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TW/AT_Task10_PCMX_TW.h"
#include "cities/TW/AT_Task11_NHJC_TW.h"
#include "cities/TW/AT_Task12_ZDL_TW.h"
#include "cities/TW/AT_Task14_ZJYB_TW.h"
#include "cities/TW/AT_Task2_WWZHB_TW.h"
#include "cities/TW/AT_Task4_GYHL_TW.h"
#include "cities/TW/AT_Task6_OXJYD_TW.h"
#include "cities/TW/AT_Task7_F4HB_TW.h"
#include "cities/TW/AT_Task9_SGEH_TW.h"
#include "level/StrCutLine.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/TW/TWSceneFixture.h"

namespace {

// ---- the swap-piece puzzle (slot 6) -------------------------------------------------------

class TWPuzzleTest : public twscene::TWSceneTest {
protected:
    // The flags are set before the scene is loaded because the pieces and the giver are decided at
    // load. The ASSERT ends only this helper, so a test that calls it runs on even when the task
    // was not found.
    void Load(std::initializer_list<int> finished) {
        Finished(finished);
        LoadShipped();
        task_ = Get<AT_Task6_OXJYD_TW>("task_6");
        ASSERT_TRUE(task_);
    }
    // Piece p is item p of slot 6, so the index used here is also the index into nowAnswer.
    static bool PieceShown(int p) { return ShownAt(Item(6, p)); }
    engine::Vec3 Place(int p) const { return At(Item(6, p))->Position(); }

    AT_Task6_OXJYD_TW* task_ = nullptr;
};

TEST_F(TWPuzzleTest, EachTakenSouvenirShowsItsPieceAndAllFourBringTheGiver) {
    struct Case {
        std::vector<int> taken;
        std::vector<bool> pieces;
        bool giver;
    };
    // Souvenirs 7 and 2 bring pieces 0 and 2 between them and 14 brings piece 3, which leaves
    // piece 1 to souvenir 5. The giver needs all four, so two souvenirs show pieces without him.
    const std::vector<Case> cases = {
        {{}, {false, false, false, false}, false},
        {{7, 2}, {true, false, true, false}, false},
        {{7, 5, 2, 14}, {true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        // A fresh load per case makes the flags the only input. Setting a flag after LoadShipped
        // would miss the moment at which the pieces are decided.
        Finished({});
        for (int s : c.taken)
            data_->BaseIDGetLevelData(twscene::kCityID)->souvenirIsGet.at(s) = true;
        LoadShipped();
        for (int p = 0; p < 4; ++p) EXPECT_EQ(PieceShown(p), c.pieces[static_cast<size_t>(p)]) << p;
        EXPECT_EQ(ShownAt(Giver(6)), c.giver);
    }
}

TEST_F(TWPuzzleTest, TwoSwapsSolveItAndASolvedPuzzleIgnoresTaps) {
    Load({7, 5, 2, 14});
    Ask(6, 2.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    // Both places are read before the first tap, since the swap moves the nodes and these are the
    // values it is compared with.
    const engine::Vec3 at1 = Place(1), at3 = Place(3);
    // Tapping the selected piece again deselects it.
    ASSERT_TRUE(TapOn(Item(6, 1)));
    StepSeconds(0.1);
    // A selected piece grows from 0.5 to 0.55. The tolerance of 0.01 is a fifth of that step, so
    // the two states cannot be confused.
    EXPECT_NEAR(At(Item(6, 1))->LocalScale().x, 0.55f, 0.01f);
    ASSERT_TRUE(TapOn(Item(6, 1)));
    StepSeconds(0.1);
    // An index of -1 means that nothing is selected. Without this deselection the next tap on
    // piece 1 would not begin a new swap.
    EXPECT_EQ(task_->nowIndex, -1);
    EXPECT_NEAR(At(Item(6, 1))->LocalScale().x, 0.5f, 0.01f);
    // Pieces 1 and 3 swap places and entries; the order is not yet right.
    TapOn(Item(6, 1));
    StepSeconds(0.1);
    TapOn(Item(6, 3));
    StepSeconds(0.1);
    EXPECT_NEAR(Place(1).x, at3.x, 0.01f);
    EXPECT_NEAR(Place(3).x, at1.x, 0.01f);
    // Exchanging entries 1 and 3 leads here from {0, 1, 3, 2}. One swap is not enough, so the task
    // has to stay open.
    EXPECT_EQ(task_->nowAnswer, (std::array<int, 4>{0, 2, 3, 1}));
    EXPECT_FALSE(task_->isTaskEnd);
    // The second swap exchanges entries 2 and 3, which turns {0, 2, 3, 1} into {0, 2, 1, 3}, the
    // order that ends the task.
    TapOn(Item(6, 2));
    StepSeconds(0.1);
    TapOn(Item(6, 3));
    StepSeconds(0.1);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(BoxOn(Item(6, 0))) << "a solved puzzle takes no taps";
    TakeReward(6);
    EXPECT_TRUE(Taken(6));
}

TEST_F(TWPuzzleTest, TakingARevealingSouvenirShowsItsPieceAtOnce) {
    Load({});
    EXPECT_FALSE(PieceShown(3));
    auto* pair = Get<AT_Task14_ZJYB_TW>("task_14");
    Ask(14, 2.5);
    // Items 0 and 4 are one pair, so item 4 may already be shut when the loop reaches it. That is
    // why the tap results are not asserted and the end of the task is checked instead.
    for (int i = 0; i < 5; ++i) {
        TapOn(Item(14, i));
        StepSeconds(0.8);
    }
    ASSERT_TRUE(pair->isTaskEnd);
    TakeReward(14);
    EXPECT_TRUE(Taken(14));
    EXPECT_TRUE(PieceShown(3));
    EXPECT_FALSE(ShownAt(Giver(6))) << "the giver comes on a later load";
}

// ---- the blind countdown (slot 4) ---------------------------------------------------------

TEST(TWCountdown, TheStopWinsWithSevenToEightSecondsLeftBothEndsIncluded) {
    struct Case {
        float left;
        bool wins;
    };
    // 7 and 8 are exact in float, so these two cases test the inclusive comparison itself, while
    // 6.99 and 8.01 lie just outside on either side.
    for (const Case& c : {Case{8.0f, true}, Case{7.0f, true}, Case{7.5f, true}, Case{8.01f, false},
                          Case{6.99f, false}, Case{14, false}})
        EXPECT_EQ(AT_Task4_GYHL_TW::StopsInTime(c.left), c.wins) << c.left;
}

class TWCountdownTest : public twscene::TWSceneTest {
protected:
    void SetUp() override {
        TWSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT_Task4_GYHL_TW>("task_4");
        ASSERT_TRUE(task_);
    }
    static bool Number(int n) { return ShownAt("gyhl_display/gyhl_num_" + std::to_string(n)); }
    // The cover's alpha is 0 while the number can be seen and 1 once it is hidden.
    float Cover() const { return task_->obj_Mubu->color.a; }

    AT_Task4_GYHL_TW* task_ = nullptr;
};

TEST_F(TWCountdownTest, TheCountShowsWholeSecondsUnderTheCoverAndAStopInTimeWins) {
    // The first tap comes before the giver has granted the task. It must not start the count, or
    // the later checks on the seconds would be off.
    TapOn("gyhl_start");
    StepFrames(1);
    EXPECT_FALSE(task_->isReduce) << "no start before the grant";
    Ask(4, 2.5);
    ASSERT_TRUE(TapOn("gyhl_start"));
    StepFrames(1);
    // The remaining times noted below put the start at about 16 s, and the display drops the
    // fraction: just under 16 s shows 15, and 14.5 s shows 14.
    EXPECT_TRUE(Number(15));
    EXPECT_FALSE(BoxOn("gyhl_start"));
    StepSeconds(1.5);
    EXPECT_TRUE(Number(14));
    EXPECT_FLOAT_EQ(Cover(), 0);
    StepSeconds(2);  // 12.5 s left: the cover has dropped
    EXPECT_TRUE(task_->isShowMubu);
    EXPECT_NEAR(Cover(), 1, 0.01);
    // The stop falls in the middle of the winning window from 7 to 8 s, which leaves half a second
    // of slack on both sides for the length of a frame.
    StepSeconds(5);  // 7.5 s left
    ASSERT_TRUE(TapOn("gyhl_pause"));
    StepFrames(1);
    EXPECT_FALSE(task_->isReduce);
    EXPECT_TRUE(task_->isTaskEnd);
    TakeReward(4);
    EXPECT_TRUE(Taken(4));
}

TEST_F(TWCountdownTest, AnEarlyStopLosesWithARetryAndTheCountRunningOutFails) {
    Ask(4, 2.5);
    TapOn("gyhl_start");
    // After 2 s about 14 s are left, well above the upper bound of 8, so this stop loses.
    StepSeconds(2);
    TapOn("gyhl_pause");
    CloseFailureSaying(AT_Task4_GYHL_TW::kFailText, AT_Task4_GYHL_TW::kAgainText, 1);
    AnswerAgain(true);
    EXPECT_TRUE(BoxOn("gyhl_start"));
    EXPECT_FALSE(Number(13));
    ASSERT_TRUE(TapOn("gyhl_start"));
    // 16.5 s outlasts a full count from 16, so this time the task ends by the count itself and not
    // by a tap on the pause button.
    StepSeconds(16.5);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(FailReported(4));
    EXPECT_FALSE(BoxOn("gyhl_pause"));
}

TEST_F(TWCountdownTest, ARefusedGiverTapLeavesTheStartDeadAndATimeOutStopsTheCount) {
    // With the limit at 0 the giver's tap grants nothing. Putting 4 back later lets the same giver
    // grant the task, which shows that the refusal left nothing locked.
    Tasks()->oncGameMaxTriggerCount = 0;
    Ask(4, 0.5);
    TapOn("gyhl_start");
    StepFrames(1);
    EXPECT_FALSE(task_->isReduce);
    Tasks()->oncGameMaxTriggerCount = 4;
    StepSeconds(3);
    Ask(4, 2.5);
    ASSERT_TRUE(TapOn("gyhl_start"));
    StepSeconds(1);
    task_->TaskTimeOut();
    EXPECT_FALSE(task_->isReduce);
    EXPECT_FALSE(BoxOn("gyhl_pause"));
    // About 15 s were left at the time-out. These 16 s would carry a count that was still running
    // past zero, and it would then report a second failure.
    StepSeconds(16);
    EXPECT_EQ(FailCount(4), 1) << "the count ended nothing a second time";
}

// ---- the duel (slot 2) ---------------------------------------------------------------------

class TWDuelTest : public twscene::TWSceneTest {
protected:
    // The duel tests begin with the task granted and the king hidden, so a king seen later can
    // only have come from the duel.
    void SetUp() override {
        TWSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT_Task2_WWZHB_TW>("task_2");
        ASSERT_TRUE(task_);
        EXPECT_FALSE(ShownAt("king_2/main")) << "the king waits";
        Ask(2, 2.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    AT_Task2_WWZHB_TW* task_ = nullptr;
};

TEST_F(TWDuelTest, AWonDuelBringsTheKingAndCompletes) {
    // A probability of 1 or 0 takes the chance out of the duel. It is set before the tap that
    // starts the duel.
    task_->winProbability = 1;
    ASSERT_TRUE(TapOn(Item(2, 1)));
    // One second in, the bubble is still up and the result is held back; after three seconds in
    // all it has been applied.
    StepSeconds(1);
    EXPECT_FALSE(task_->isTaskEnd) << "the bubble first";
    StepSeconds(2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(ShownAt("king_2/main"));
    EXPECT_NEAR(At("king_2")->Position().x, At("kingPos_2")->Position().x, 0.01);
    TakeReward(2);
    EXPECT_TRUE(Taken(2));
}

TEST_F(TWDuelTest, ALostDuelFailsAndEveryChallengerOnlyChatsAfterwards) {
    task_->winProbability = 0;
    ASSERT_TRUE(TapOn(Item(2, 0)));
    StepSeconds(3);
    EXPECT_TRUE(FailReported(2));
    EXPECT_EQ(At(Item(2, 0))->GetComponent<AT_TaskItem>()->chatStr, Text(1402));
    // The count is remembered, not assumed, and the next tap goes to a different challenger, so
    // the check covers more than the one who won.
    const int before = task_->nowCount;
    TapOn(Item(2, 2));
    StepSeconds(3);
    EXPECT_EQ(task_->nowCount, before);
    EXPECT_EQ(FailCount(2), 1);
}

TEST_F(TWDuelTest, ATimeOutWhileTheBubbleShowsDropsTheDuelsEnd) {
    task_->winProbability = 1;
    TapOn(Item(2, 0));
    // Half a second falls inside the bubble, which the won duel shows to last beyond one second.
    // The 3 s after the time-out pass the moment of the result, and since the win was certain, a
    // missing king means the result was dropped.
    StepSeconds(0.5);
    task_->TaskTimeOut();
    StepSeconds(3);
    EXPECT_FALSE(ShownAt("king_2/main"));
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_EQ(FailCount(2), 1);
}

// ---- the posters, the earrings, the lists and the pair ----------------------------------------

class TWItemTasksTest : public twscene::TWSceneTest {
protected:
    void SetUp() override {
        TWSceneTest::SetUp();
        Finished({});
        LoadShipped();
    }
    // Tap results are ignored here, so a missed item shows up only in the caller's checks on
    // counts or on the end of the task.
    void FindAll(int slot, int items) {
        for (int i = 0; i < items; ++i) {
            TapOn(Item(slot, i));
            StepSeconds(0.8);
        }
    }
};

TEST_F(TWItemTasksTest, PostersSettleAtTheirEndPlacesAndShellsBringTheirEarrings) {
    Ask(7, 2.5);
    FindAll(7, 4);
    // The last poster needs this extra second to finish moving before the heights are compared.
    StepSeconds(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(At(Item(7, i) + "/main")->Position().y,
                    At("poster_end_" + std::to_string(i))->Position().y, 0.01)
            << i;
    EXPECT_TRUE(Get<AT_Task7_F4HB_TW>("task_7")->isTaskEnd);

    // Shell 1 is tapped and not shell 0, so an earring chosen by a fixed or wrong index would be
    // noticed.
    EXPECT_FALSE(ShownAt("earring_9_1"));
    Ask(9, 2.5);
    TapOn(Item(9, 1));
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt("earring_9_1"));
    EXPECT_FALSE(ShownAt("earring_9_0"));
}

TEST_F(TWItemTasksTest, APairFoundByEitherOfItsItemsCountsTwo) {
    auto* task = Get<AT_Task14_ZJYB_TW>("task_14");
    Ask(14, 2.5);
    TapOn(Item(14, 4));
    StepSeconds(0.8);
    // Item 4 counts for itself and for item 0, whose box shuts with it. Items 1 and 2 raise the
    // count from 2 to 4, and item 3 is the last one needed.
    EXPECT_EQ(task->nowCount, 2);
    EXPECT_FALSE(BoxOn(Item(14, 0)));
    for (int i : {1, 2}) {
        TapOn(Item(14, i));
        StepSeconds(0.8);
    }
    EXPECT_FALSE(task->isTaskEnd);
    TapOn(Item(14, 3));
    StepSeconds(0.8);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(TWItemTasksTest, TheListsCountEachKindInTheirBubbleCutEveryEightCharacters) {
    auto* zdl = Get<AT_Task12_ZDL_TW>("task_12");
    // This is a copy of the text, so it keeps the old value when the granted tap replaces the
    // entry.
    const std::string before = zdl->info.front();
    Tasks()->oncGameMaxTriggerCount = 0;
    Ask(12, 0.5);
    EXPECT_EQ(zdl->info.front(), before) << "a refused tap loads no texts";
    Tasks()->oncGameMaxTriggerCount = 4;
    StepSeconds(3);
    Ask(12, 2.5);
    ASSERT_TRUE(zdl->isTaskTrigger);
    EXPECT_EQ(zdl->info.front(), Text(1415));
    // Item 2 counts for the second kind, shown second.
    TapOn(Item(12, 2));
    StepSeconds(0.8);
    EXPECT_EQ(zdl->item, (std::vector<int>{0, 1, 0}));
    // The bubble joins the text of a kind with its found and needed numbers, here 0/4, 1/4 and
    // 0/1, and cuts the whole string afterwards. The colour tags are part of the string handed to
    // StrCutLine. The expected text goes through the same function, so this checks the order, the
    // numbers and the width of 8, not the cutting itself.
    const std::string want = StrCutLine(Text(1415) + "<color=\"#8C1111\">0/4</color>" + Text(1416) +
                                            "<color=\"#8C1111\">1/4</color>" + Text(1417) +
                                            "<color=\"#8C1111\">0/1</color>",
                                        8);
    EXPECT_EQ(zdl->triggerChatStr, want);
    auto* pcmx = Get<AT_Task10_PCMX_TW>("task_10");
    auto* nhjc = Get<AT_Task11_NHJC_TW>("task_11");
    Ask(10, 2.5);
    FindAll(10, 7);
    // The entries add up to the items tapped, 1+1+2+1+2 = 7 here and 1+2+2+1+2 = 8 for slot 11, so
    // no item is missed or counted twice.
    EXPECT_EQ(pcmx->item, (std::vector<int>{1, 1, 2, 1, 2}));
    EXPECT_TRUE(pcmx->isTaskEnd);
    Ask(11, 2.5);
    FindAll(11, 8);
    EXPECT_EQ(nhjc->item, (std::vector<int>{1, 2, 2, 1, 2}));
    EXPECT_TRUE(nhjc->isTaskEnd);
}

}  // namespace
