// Anhui's other games played by taps: the quiz, the sequence bars, the ink
// tapping, the lattice's edges, the reaction game's phases and errors, the
// tiles' order, and the two find tasks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cities/AH/AT_IssueTask_HM_AH.h"
#include "cities/AH/AT_IssueTask_LAGP_AH.h"
#include "cities/AH/AT_IssueTask_LSG_AH.h"
#include "cities/AH/AT_IssueTask_WFSP_AH.h"
#include "cities/AH/AT_IssueTask_XZSJQ_AH.h"
#include "cities/AH/AT_IssueTask_XZZZZ_AH.h"
#include "cities/AH/AT_IssueTask_XZ_AH.h"
#include "cities/AH/AT_IssueTask_YKSPZ_AH.h"
#include "cities/AH/TC_Game0_WFSP_AH.h"
#include "cities/AH/TC_Game12_LSG_AH.h"
#include "cities/AH/TC_Game12_LSG_Button_AH.h"
#include "cities/AH/TC_Game13_XZSJQ2_AH.h"
#include "cities/AH/TC_Game14_YKSPZ_AH.h"
#include "cities/AH/TC_Game1_XZ_AH.h"
#include "cities/AH/TC_Game3_HM_AH.h"
#include "engine/ui/Image.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/ChatElement.h"
#include "level/popups/FailIsAddTimeTC.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/AH/AHSceneFixture.h"

namespace {

// Both helpers use ASSERT inside a void function, so a failed wait leaves only the helper and the
// calling test runs on. After one failure, the later failures in that test may just follow from
// it.
class AHGames : public ahscene::AHSceneTest {
protected:
    // The extra-time offer of a slot that ran out, refused.
    void RefuseMoreTime(double within) {
        // The offer is polled for up to `within` seconds, so the caller passes a bound longer than
        // what is left of the slot's countdown: finishTime 6 is paired with 8. Closing the window
        // is the refusal, and the half second after it lets the result settle before the test
        // looks at the task.
        FailIsAddTimeTC* offer = Popups()->GetFailIsAddTimeTC_YJTc();
        ASSERT_TRUE(StepUntil([&] { return offer->isOpen; }, within));
        offer->Z_BtnClick_CloseWindow();
        StepSeconds(0.5);
    }
    // Waits for the success popup to show and then to go away by itself, with no tap. Checks on
    // what follows a win, such as a closed panel or a locked one, belong after this call, since
    // the popup is still in front before it returns.
    void WinShown() {
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 3));
        ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 5));
        StepSeconds(0.5);
    }
};

// ---- the quiz (slot 0) ----------------------------------------------------------------

TEST_F(AHGames, TheQuizOpensAfterTheBubbleAndAWrongAnswerStartsOverWhite) {
    const std::string p = "TC_Game0_WFSP_AH";
    // Slot 0's giver stands only once slots 1 to 4 are finished, so the visit starts with those
    // four and Ask(0) has someone to ask.
    Visit({1, 2, 3, 4});
    Ask(0, 0.1);
    ASSERT_TRUE(StepUntil([&] { return PanelOpen(p); }, 5));
    StepSeconds(0.8);
    // Options 0 and 1 are right for the first two questions, so the run reaches the third without
    // an error. The press made straight after each answer has to be refused, and the 1.1 s step
    // then outlasts the fade so that the next answer is accepted.
    for (int answer : {0, 1}) {
        ASSERT_TRUE(Press(p, "card/answer_" + std::to_string(answer)));
        EXPECT_FALSE(Press(p, "card/answer_0")) << "no answer while the card fades";
        StepSeconds(1.1);
    }
    ASSERT_TRUE(Press(p, "card/answer_2"));  // question 3 is B
    CloseFailureSaying(TC_Game0_WFSP_AH::kFailText, TC_Game0_WFSP_AH::kAgainText);
    AnswerAgain(true, 1.2);
    auto* panel = PanelOf<TC_Game0_WFSP_AH>(p);
    EXPECT_EQ(panel->turn, 0);
    // Index 2 matches both the third question and the option pressed wrongly there. White has a
    // green channel of 1.0, so a tint left over from the failed run that lowers green would show
    // here.
    EXPECT_EQ(panel->img_Infos[2]->GetColor().g, 1.0f) << "backgrounds white again";
    // The whole quiz is answered again from the first question: had the retry resumed at the
    // third, answer 0 would be wrong there and the win would not come.
    for (int answer : {0, 1, 1, 3}) {
        ASSERT_TRUE(Press(p, "card/answer_" + std::to_string(answer))) << answer;
        StepSeconds(1.1);
    }
    WinShown();
    EXPECT_TRUE(TaskAt<AT_TaskBase>(0)->isTaskEnd);
    EXPECT_FALSE(PanelOpen(p));
}

TEST_F(AHGames, TheQuizRightOptionsAreABBD) {
    auto* panel = PanelOf<TC_Game0_WFSP_AH>("TC_Game0_WFSP_AH");
    (void)panel;
    Visit();
    panel = PanelOf<TC_Game0_WFSP_AH>("TC_Game0_WFSP_AH");
    // Holds the right option of each question as an index, so 0, 1, 1, 3 reads A, B, B, D. All
    // sixteen pairs are checked, which also catches a question with two right options: for
    // question 2 only option 1 may pass.
    const int right[] = {0, 1, 1, 3};
    for (int q = 0; q < 4; ++q)
        for (int o = 0; o < 4; ++o) EXPECT_EQ(panel->IsRight(q, o), o == right[q]) << q << o;
}

// ---- the sequence buttons (slot 1) ------------------------------------------------------

class AHSequence : public AHGames {
protected:
    const std::string p = "TC_Game1_XZ_AH";
    TC_Game1_XZ_AH* Panel() { return PanelOf<TC_Game1_XZ_AH>(p); }
    void Open() {
        // Slot 1's place shows only after slot 10 is finished, so without the 10 there would be no
        // item to tap.
        Visit({10});
        Ask(1);
        ASSERT_TRUE(TapOn(Item(1, 0)));
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(p));
        // The panel opens before the round does. Presses and bar checks count only from isStart
        // on, so every test waits for it here and again after each finished round.
        ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 6));
    }
    // Needs a started round. The kinds are read from the panel's own rightList, so whatever
    // sequence it holds is answered correctly, in order, with seven presses.
    void PlayRound() {
        for (int k = 0; k < 7; ++k)
            ASSERT_TRUE(Press(p, "buttons/kind_" + std::to_string(Panel()->rightList[k]))) << k;
    }
};

TEST_F(AHSequence, BarsShortenAndThreeSequencesWin) {
    EXPECT_FLOAT_EQ(TC_Game1_XZ_AH::BarLength(0), 1.0f);
    EXPECT_FLOAT_EQ(TC_Game1_XZ_AH::BarLength(1), 0.7f);
    EXPECT_FLOAT_EQ(TC_Game1_XZ_AH::BarLength(2), 0.5f);
    Open();
    EXPECT_NEAR(Panel()->progress->FillAmount(), 1.0f, 0.01f);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 6));
        // Read right after the round starts, because the bar drains from then on; the 0.01
        // tolerance covers only a moment of that. Round 1 uses BarLength(1), so it begins at 0.7
        // and not at a full bar.
        if (round == 1) EXPECT_NEAR(Panel()->progress->FillAmount(), 0.7f, 0.01f);
        PlayRound();
    }
    WinShown();
    EXPECT_TRUE(TaskAt<AT_TaskBase>(1)->isTaskEnd);
    EXPECT_EQ(Get<AT_TaskItem>(Item(1, 0))->chatStr, Get<ChatElement>(Giver(1))->chatStr)
        << "the item says the giver's line";
}

TEST_F(AHSequence, AWrongPressFailsTheRunAndTheRetryStartsFromTheFirstBar) {
    Open();
    // One round is won first so that the retry has something to undo: without a reset the bar
    // would start at the second round's 0.7 and roundTimes would not be back at 0.
    PlayRound();
    ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 6));
    // Picks a kind that differs from the expected one and stays within 0 to 5: 2 gives 3, and 5
    // wraps round to 0.
    const int wrong = (Panel()->rightList[0] + 1) % 6;
    ASSERT_TRUE(Press(p, "buttons/kind_" + std::to_string(wrong)));
    CloseFailureSaying(TC_Game1_XZ_AH::kFailText, TC_Game1_XZ_AH::kAgainText);
    AnswerAgain(true);
    ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 6));
    EXPECT_EQ(Panel()->roundTimes, 0);
    EXPECT_NEAR(Panel()->progress->FillAmount(), 1.0f, 0.01f);
}

TEST_F(AHSequence, AnEmptyBarFailsAndTheBarStopsWithTheTask) {
    Open();
    // Nothing is pressed, so the full first bar runs out within this time and the failure comes
    // from the bar alone.
    StepSeconds(20.5);
    EXPECT_FALSE(Panel()->isStart);
    EXPECT_TRUE(Failure()->IsOpen());
}

// ---- the ink tapping (slot 3) ------------------------------------------------------------

TEST_F(AHGames, TwoHundredTapsCompleteAndLaterTapsDoNothing) {
    const std::string p = "TC_Game3_HM_AH";
    Visit();
    Ask(3);
    ASSERT_TRUE(TapOn("mill_3"));
    StepSeconds(0.5);
    ASSERT_TRUE(PanelOpen(p));
    auto* panel = PanelOf<TC_Game3_HM_AH>(p);
    ASSERT_TRUE(Press(p, "beat"));
    EXPECT_TRUE(ShownAt(PanelPath(p) + "/main/digit_2"));
    // Starts at 1 because one press was made above, so 199 more bring the count to exactly 200. At
    // 0.12 s apart they take about 24 s of game time, which the slot's countdown has to outlast.
    for (int i = 1; i < 200; ++i) {
        StepSeconds(0.12);
        ASSERT_TRUE(Press(p, "beat")) << i;
    }
    EXPECT_EQ(panel->clickTimes, 200);
    StepSeconds(0.2);
    // The panel may still be up for a moment after the last tap, so the button itself has to
    // refuse press 201.
    EXPECT_FALSE(Press(p, "beat"));
    WinShown();
    EXPECT_TRUE(TaskAt<AT_TaskBase>(3)->isTaskEnd);
    EXPECT_FALSE(BoxOn("mill_3"));
}

TEST_F(AHGames, TheTappingTimeOutOffersItsOwnRetryWithAFreshCountdown) {
    const std::string p = "TC_Game3_HM_AH";
    Visit();
    // Shortened before Ask, so that the countdown which begins when the task is given is already
    // the short one.
    TaskAt<AT_TaskBase>(3)->finishTime = 2;
    Ask(3);
    ASSERT_TRUE(TapOn("mill_3"));
    StepSeconds(0.5);
    // A single press makes the count nonzero, so the 0 read after the retry proves that it was
    // reset.
    ASSERT_TRUE(Press(p, "beat"));
    // The texts come from the task class and not from the panel, as this failure is the slot's
    // countdown running out. The task handles it itself: a retry puts it back in the bar and no
    // failure is reported.
    CloseFailureSaying(AT_IssueTask_HM_AH::kFailText, AT_IssueTask_HM_AH::kAgainText, 4);
    AnswerAgain(true);
    EXPECT_EQ(PanelOf<TC_Game3_HM_AH>(p)->clickTimes, 0);
    EXPECT_TRUE(LevelSceneMananger::Instance()->GetAchieveIsAchieving(3)) << "a bar slot again";
    EXPECT_FALSE(FailReported(3));
}

// ---- the lattice (slot 13) ---------------------------------------------------------------

TEST(AHLattice, PressesStopAtTheEdges) {
    using W = TC_Game13_XZSJQ2_AH;
    struct Case {
        W::Cell from;
        int dir;
        W::Cell to;
    };
    // Each direction is tried once at its edge, where the cell must stay, and once a step away.
    // Coordinates run from 0 to 4: direction 0 lowers the second, 1 lowers the first, 2 raises the
    // second and 3 raises the first. So {4, 3} with 2 gives {4, 4}, and the same press again
    // leaves it there.
    const Case cases[] = {{{2, 0}, 0, {2, 0}}, {{2, 1}, 0, {2, 0}}, {{0, 3}, 1, {0, 3}},
                          {{1, 3}, 1, {0, 3}}, {{4, 4}, 2, {4, 4}}, {{4, 3}, 2, {4, 4}},
                          {{4, 1}, 3, {4, 1}}, {{3, 1}, 3, {4, 1}}};
    for (const Case& c : cases) EXPECT_EQ(W::Moved(c.from, c.dir), c.to) << c.dir;
    EXPECT_EQ(W::LatticePosition(1, W::Target(1)).x, -11);
    EXPECT_EQ(W::LatticePosition(3, W::Target(3)).y, 29);
}

TEST_F(AHGames, APieceOnItsTargetIsSolvedByABlockedPressAndTheFourthCompletes) {
    using W = TC_Game13_XZSJQ2_AH;
    Visit();
    // The trigger stays hidden until a mine win, so it is shown directly here to spare this test a
    // round of the mine grid.
    TaskAt<AT_IssueTask_XZSJQ_AH>(13)->ShowTrigger();
    ASSERT_TRUE(TapOn("table_13"));
    StepSeconds(0.5);
    EXPECT_FALSE(Press("TC_Game13_XZSJQ_AH", "tele_0")) << "locked until the task is given";
    Ask(13);
    ASSERT_TRUE(Press("TC_Game13_XZSJQ_AH", "tele_0"));
    StepSeconds(0.5);
    auto* win = Get<W>(PanelPath("TC_Game13_XZSJQ2_AH"));
    ASSERT_TRUE(win->IsOpen());
    win->OpenWindow({});  // a second opening does nothing
    // Fixed start cells make the presses below predictable. Direction 2 raises the second
    // coordinate, so piece 0 goes from {2, 1} to {2, 2} in one press. This has to come after the
    // window is open.
    win->InitGameWith({W::Cell{2, 1}, W::Cell{1, 1}, W::Cell{2, 0}, W::Cell{1, 0}});
    const std::string dir = PanelPath("TC_Game13_XZSJQ2_AH") + "/main/dir_";
    // Piece 0 down onto (2, 2); piece 1 down onto (1, 2); pieces 2 and 3
    // start on their targets at the top edge: a blocked "up" solves each.
    for (int press : {2, 2, 0, 0}) {
        ASSERT_TRUE(PressButton(dir + std::to_string(press))) << win->roundTimes;
        StepSeconds(1.2);
    }
    // roundTimes is 3 after four solved pieces: it stays on the last piece's index and does not
    // move on to 4.
    EXPECT_EQ(win->roundTimes, 3);
    WinShown();
    EXPECT_FALSE(win->IsOpen());
    EXPECT_TRUE(TaskAt<AT_TaskBase>(13)->isTaskEnd);
    EXPECT_FALSE(Press("TC_Game13_XZSJQ_AH", "tele_0")) << "locked once over";
}

// ---- the reaction game (panel 12) --------------------------------------------------------

TEST(AHReaction, TheSpawnIntervalsShortenBelowTwentyAndTenSeconds) {
    using P = TC_Game12_LSG_AH;
    const P::Intervals first = P::kFirstIntervals;
    struct Case {
        float left;
        P::Intervals want;
    };
    // Both limits are strict: exactly 20 s left still uses the first intervals and exactly 10 s
    // the middle ones, while 19.99 and 9.99 already fall in the next phase.
    const Case cases[] = {{30, first},        {20, first},        {19.99f, {2, 2, 1.5f}},
                          {10, {2, 2, 1.5f}}, {9.99f, {1, 1, 1}}, {0.01f, {1, 1, 1}}};
    for (const Case& c : cases) EXPECT_EQ(P::PhaseIntervals(c.left, first), c.want) << c.left;
}

class AHReactionGame : public AHGames {
protected:
    const std::string p = "TC_Game12_LSG_AH";
    TC_Game12_LSG_AH* Panel() { return PanelOf<TC_Game12_LSG_AH>(p); }
    void Start() {
        Visit();
        ASSERT_TRUE(TapOn("desk_12"));
        StepSeconds(0.5);
        Ask(12);
        // The rules (1 s after the bubble, 4 s apart), then the countdown.
        ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 20));
    }
};

TEST_F(AHReactionGame, TheFifthErrorLosesAndAVanishedButtonComesBack) {
    Start();
    EXPECT_EQ(Saying(Text(3339), true) + Saying(Text(3340), true), 0) << "the rules have ended";
    // The errors are made by calling the panel directly, so the count does not depend on when a
    // green button happens to appear. Four must leave the game running, because the fifth is the
    // one that ends it.
    for (int e = 0; e < 4; ++e) Panel()->ClickGreen();
    EXPECT_TRUE(Panel()->isStart) << "four errors";
    // A red button left alone runs out: the fifth error.
    ASSERT_TRUE(StepUntil([&] { return Panel()->failTimes == 5; }, 5));
    EXPECT_FALSE(Panel()->isStart);
    // freeLists[2] belongs to the red buttons. Equal sizes mean that every red one is back in its
    // list, including the one that just ran out; a button not returned could not be shown again.
    EXPECT_EQ(Panel()->freeLists[2].size(), Panel()->redBtns.size()) << "returned to its list";
    CloseFailureSaying(TC_Game12_LSG_AH::kFailText, TC_Game12_LSG_AH::kAgainText);
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(12));
}

TEST_F(AHReactionGame, SurvivingThirtySecondsWinsAndHoldsThePanelForTheSouvenir) {
    Start();
    // Tap every blue and red button that shows; leave the green ones.
    ASSERT_TRUE(StepUntil(
        [&] {
            // The tapping sits inside the wait's condition, so it is repeated on each check and
            // catches buttons that appear later. Only live ones are closed, and a red one left
            // alone would run out and count as an error.
            for (auto* list : {&Panel()->blueBtns, &Panel()->redBtns})
                for (auto& h : *list)
                    if (h && h->IsLive()) h->CloseButton();
            return Success()->IsOpen();
        },
        35));
    EXPECT_LT(Panel()->failTimes, 5);
    WinShown();
    EXPECT_TRUE(PanelOpen(p));
    // The win leaves the panel open and its close locked, and taking the reward from the giver
    // releases it. The order of these checks matters, since the lock is gone once TakeReward has
    // worked.
    EXPECT_TRUE(Panel()->IsCloseLocked());
    EXPECT_TRUE(TakeReward(Giver(12), *TaskAt<AT_TaskBase>(12)));
    EXPECT_TRUE(Taken(12));
    EXPECT_FALSE(Panel()->IsCloseLocked());
}

// ---- the stacked tiles (panel 14) ---------------------------------------------------------

TEST_F(AHGames, TilesGoInKindOrderOnlyWhenUncovered) {
    const std::string p = "TC_Game14_YKSPZ_AH";
    Visit();
    ASSERT_TRUE(TapOn("quarry_14"));
    StepSeconds(0.5);
    EXPECT_FALSE(Press(p, "tiles/tile_0")) << "inert until given";
    Ask(14);
    EXPECT_EQ(Get<AT_TaskItem>(Item(14, 0))->chatStr, Text(3344));
    auto* panel = PanelOf<TC_Game14_YKSPZ_AH>(p);
    ASSERT_TRUE(Press(p, "tiles/tile_1"));
    EXPECT_EQ(panel->rightTimes, 0) << "kind 1 before kind 0";
    // Tile 3 is still covered at this point, so the panel is called directly and the refusal is
    // read from the log.
    panel->ClickLeave(3);
    EXPECT_TRUE(log_.Contains("已被遮挡"));
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(Press(p, "tiles/tile_" + std::to_string(i))) << i;
        // Tiles are pressed in id order. The longer wait after 2, 5 and 8 gives the finished three
        // time to leave before the next three, which start out covered like tile 3, are pressed.
        StepSeconds(i % 3 == 2 ? 0.7 : 0.1);
    }
    WinShown();
    EXPECT_TRUE(TaskAt<AT_TaskBase>(14)->isTaskEnd);
    EXPECT_EQ(Get<AT_TaskItem>(Item(14, 0))->chatStr, "这块砚石真不错。");
    EXPECT_TRUE(panel->IsCloseLocked());
}

// ---- the find tasks (slots 7 and 10) ----------------------------------------------------

TEST_F(AHGames, ASpotRevealsItsHolderByChanceAndThenIgnoresTaps) {
    Visit();
    Ask(7);
    auto* task = TaskAt<AT_IssueTask_LAGP_AH>(7);
    int taps = 0;
    // Each tap reveals only by chance, so the number needed varies. The limit of 200 turns endless
    // bad luck or a broken spot into a failed check below instead of a test that hangs.
    while (!ShownAt(Item(7, 0)) && taps < 200) {
        Tap("spot_7_0");
        ++taps;
        StepSeconds(0.9);
    }
    ASSERT_TRUE(ShownAt(Item(7, 0))) << taps;
    EXPECT_TRUE(Get<AT_TaskItem>(Item(7, 0))->isShowTipsEffect);
    // Taken after the reveal, so the increase of one below comes from tapping the found holder and
    // not from tapping the spot.
    const int before = task->nowCount;
    Tap("spot_7_0");
    StepSeconds(0.9);
    EXPECT_FALSE(ShownAt(Item(7, 1))) << "a spot reveals only its own holder";
    ASSERT_TRUE(TapOn(Item(7, 0)));
    EXPECT_EQ(task->nowCount, before + 1);
}

TEST_F(AHGames, TheTenFindsCountEachKind) {
    Visit();
    Ask(10);
    // Items 0 and 1 are of the first kind and 7 of the second, giving counts of 2 and 1. The
    // giver's line shows them against the totals of 6 and 4, which add up to the ten finds.
    for (int i : {0, 1, 7}) ASSERT_TRUE(TapOn(Item(10, i)));
    auto* task = TaskAt<AT_IssueTask_XZZZZ_AH>(10);
    EXPECT_EQ(task->count_ele, (std::array<int, 2>{2, 1}));
    EXPECT_NE(task->triggerChatStr.find("2/6"), std::string::npos);
    EXPECT_NE(task->triggerChatStr.find("1/4"), std::string::npos);
}

}  // namespace

namespace {

// ---- the slot's time-out stops the timed games ---------------------------------------------

TEST_F(AHSequence, ATimedOutSlotStopsTheBarAndALatePressCountsForNothing) {
    Visit({10});
    // Six seconds must be enough for the first round to start but end before the player finishes
    // it, so the time-out falls in the middle of play.
    TaskAt<AT_TaskBase>(1)->finishTime = 6;
    Ask(1);
    ASSERT_TRUE(TapOn(Item(1, 0)));
    ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 6));
    RefuseMoreTime(8);
    ASSERT_TRUE(TaskAt<AT_TaskBase>(1)->IsTaskOver());
    StepSeconds(0.5);
    EXPECT_FALSE(Panel()->isStart);
    const float bar = Panel()->progress->FillAmount();
    // The late press is the right kind for position 0, so nowPos can stay at 0 only because the
    // stopped game ignores it. A wrong kind would prove nothing.
    Panel()->ClickButton(Panel()->rightList[0]);
    StepSeconds(1);
    EXPECT_EQ(Panel()->nowPos, 0);
    EXPECT_FLOAT_EQ(Panel()->progress->FillAmount(), bar) << "the bar no longer drains";
}

TEST_F(AHReactionGame, ATimedOutSlotStopsTheGameAndHidesItsButtons) {
    Visit();
    // The rules and the countdown have to fit into these 16 s, and the 30 s game must not, so the
    // slot runs out while buttons are in play.
    TaskAt<AT_TaskBase>(12)->finishTime = 16;
    ASSERT_TRUE(TapOn("desk_12"));
    StepSeconds(0.5);
    Ask(12);
    ASSERT_TRUE(StepUntil([&] { return Panel()->isStart; }, 20));
    RefuseMoreTime(10);
    ASSERT_TRUE(TaskAt<AT_TaskBase>(12)->IsTaskOver());
    StepSeconds(0.2);
    EXPECT_FALSE(Panel()->isStart);
    for (auto* list : {&Panel()->greenBtns, &Panel()->blueBtns, &Panel()->redBtns})
        for (auto& h : *list) EXPECT_FALSE(h->IsShowing());
    // As long as a full game, so a survival timer left running after the time-out would reach its
    // win within this step.
    StepSeconds(30);
    EXPECT_FALSE(Success()->IsOpen()) << "no late win";
}

}  // namespace
