// Liaoning's four panels on the shipped scene: the swap puzzle (slot 0), the
// bird shooting (slot 9), the colour outline (slot 1) and the balance and
// row (slot 2), played by presses, judged, retried, skipped by ad, and the
// ends of their tasks while they are open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cities/LN/AT_IssueTask_JCB_LN.h"
#include "cities/LN/AT_IssueTask_ZCFM_LN.h"
#include "cities/LN/AT_IssueTask_ZSH_LN.h"
#include "cities/LN/AT_IssueTask_ZXMN_LN.h"
#include "cities/LN/AT_TaskItem_ZCFM_LN.h"
#include "cities/LN/AT_TaskItem_ZSH_LN.h"
#include "cities/LN/BirdMove_LN.h"
#include "cities/LN/TC_Game2_ZSH_LN.h"
#include "cities/LN/TC_Game3_JCB_LN.h"
#include "cities/LN/TC_Game4_ZXMN_LN.h"
#include "cities/LN/TC_Game5_ZCFM_LN.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "tests/cities/LN/LNSceneFixture.h"

namespace {

using engine::AdResult;
using engine::Vec3;
using lnscene::LNSceneTest;

// ---- the swap puzzle (slot 0) ----------------------------------------------------------

constexpr int kSwap = 0;
const std::string kSwapPanel = "TC_Game2_ZSH_LN";

class LNSwapTest : public LNSceneTest {
protected:
    // Only the panel is looked up here. task_ stays null until Open() runs, so a test that skips
    // Open() has to find the task by its path.
    void SetUp() override {
        LNSceneTest::SetUp();
        Visit();
        panel_ = Get<TC_Game2_ZSH_LN>(Panel(kSwapPanel));
        ASSERT_TRUE(panel_);
    }
    // The 3.2 s wait reaches past the 3 s after which the giver opens the panel, so the panel must
    // already be open when Accept() returns. The further 0.4 s pass before the first press.
    void Open() {
        task_ = Accept<AT_IssueTask_ZSH_LN>(kSwap, 3.2);
        ASSERT_TRUE(task_ && panel_->IsOpen());
        StepSeconds(0.4);
    }
    // The press goes through Press(), so a piece whose image takes no taps counts as not pressed.
    // The frame afterwards separates this press from the next, because two presses in a row make
    // up a swap.
    bool PressPiece(int p) {
        const bool pressed = Press(Panel(kSwapPanel, "main/pieces/piece_" + std::to_string(p)));
        StepFrames(1);
        return pressed;
    }
    AT_TaskItem_ZSH_LN* Piece(int p) { return panel_->aT_TaskItem_ZSH_LN[p].Get(); }
    // Entry p is the place where piece p lies, not the piece lying at place p. The opening {2, 0,
    // 3, 1} therefore means piece 0 at place 2, piece 1 at place 0, piece 2 at place 3 and piece 3
    // at place 1.
    std::vector<int> Places() {
        std::vector<int> out;
        for (int p = 0; p < 4; ++p) out.push_back(Piece(p)->index);
        return out;
    }
    bool Judge() { return PressAt(Panel(kSwapPanel, "main/btn_Judge")); }

    TC_Game2_ZSH_LN* panel_ = nullptr;
    AT_IssueTask_ZSH_LN* task_ = nullptr;
};

TEST_F(LNSwapTest, TheGiverOpensThePanelThreeSecondsAfterEachBubbleWhileTheTaskRuns) {
    // 2.8 s stops just short of the 3 s limit, and the 0.4 s step below carries the time to 3.2 s,
    // so the two checks stand on either side of it.
    task_ = Accept<AT_IssueTask_ZSH_LN>(kSwap, 2.8);
    ASSERT_TRUE(task_ && task_->isTaskTrigger);
    EXPECT_FALSE(panel_->IsOpen()) << "not before 3 s";
    StepSeconds(0.4);
    EXPECT_TRUE(panel_->IsOpen());
    StepSeconds(0.4);
    ASSERT_TRUE(PressAt(Panel(kSwapPanel, "main/btn_Close")));
    StepSeconds(3);
    Ask(kSwap, 3.4);
    EXPECT_TRUE(panel_->IsOpen()) << "a later tap opens it again";
    StepSeconds(0.4);
    ASSERT_TRUE(PressAt(Panel(kSwapPanel, "main/btn_Close")));
    StepSeconds(3);
    // This tap starts one more 3 s wait. The task ends 1 s into it, and the 3 s stepped afterwards
    // carry the time past the moment when the panel would have opened.
    Tap(Giver(kSwap));
    StepSeconds(1);
    task_->TaskTimeOut();
    StepSeconds(3);
    EXPECT_FALSE(panel_->IsOpen()) << "an ended task opens nothing";
}

TEST_F(LNSwapTest, AScrambledJudgingAsksAgainKeepingThePiecesAndTheRightSwapsWin) {
    Open();
    EXPECT_EQ(Places(), (std::vector<int>{2, 0, 3, 1}));
    ASSERT_TRUE(Judge());
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2507, 2508));
    AnswerAgain(true);
    EXPECT_EQ(Places(), (std::vector<int>{2, 0, 3, 1})) << "the retry changes nothing";
    EXPECT_FALSE(task_->IsTaskOver());

    // The selected piece tapped again only drops the frame.
    ASSERT_TRUE(PressPiece(1));
    EXPECT_TRUE(ShownAt(Panel(kSwapPanel, "main/kuang")));
    ASSERT_TRUE(PressPiece(1));
    EXPECT_FALSE(ShownAt(Panel(kSwapPanel, "main/kuang")));
    EXPECT_EQ(Places(), (std::vector<int>{2, 0, 3, 1}));

    // Piece 1 starts at place 0, so its position is that of place 0. It has to be read before the
    // swaps, which move the nodes.
    const Vec3 placeOf0 = Piece(1)->GetNode()->Position();
    // Each pair swaps the places of two pieces. From {2, 0, 3, 1}, pressing 1 and 0 gives {0, 2,
    // 3, 1}, pressing 1 and 3 gives {0, 1, 3, 2}, and pressing 3 and 2 gives {0, 1, 2, 3}, where
    // every piece is home.
    for (auto [a, b] : {std::pair{1, 0}, {1, 3}, {3, 2}}) {
        ASSERT_TRUE(PressPiece(a));
        ASSERT_TRUE(PressPiece(b));
    }
    EXPECT_EQ(Places(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Piece(0)->GetNode()->Position(), placeOf0) << "positions go with the places";
    ASSERT_TRUE(Judge());
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(panel_->IsOpen());
    TakeReward(kSwap);
    EXPECT_TRUE(Taken(kSwap));
}

TEST_F(LNSwapTest, ASkipAfterSomeSwapsPutsEveryPieceHomeAndWins) {
    Open();
    std::vector<Vec3> places(4);
    // The positions are stored by place number, so places[p] is where piece p belongs in the end.
    // They are gathered before any swap, while index and position still show the opening
    // arrangement.
    for (int p = 0; p < 4; ++p) places[Piece(p)->index] = Piece(p)->GetNode()->Position();
    // Swapping pieces 2 and 0 turns {2, 0, 3, 1} into {3, 0, 2, 1}. Only piece 2 is home then, so
    // the win that follows can come only from the skip.
    ASSERT_TRUE(PressPiece(2));
    ASSERT_TRUE(PressPiece(0));
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(Panel(kSwapPanel, "main/btn_Skip")));
    StepSeconds(0.5);
    for (int p = 0; p < 4; ++p) {
        EXPECT_LT((Piece(p)->GetNode()->Position() - places[p]).Length(), 1e-4f) << p;
        EXPECT_EQ(Piece(p)->index, p) << "the numbers agree with the places";
    }
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(LNSwapTest, AJudgingBeforeTheTaskRunsCountsNothing) {
    ASSERT_TRUE(Get<BaseGamePanel>(Panel(kSwapPanel)));
    // The panel is opened directly, without the giver, so the task is never accepted and task_ is
    // still null. That is why the last check fetches the task by its path.
    panel_->OpenGameWindow({});
    StepSeconds(0.5);
    // These are the swaps that solve the puzzle from its opening arrangement. With every piece
    // home, only the task not running can hold back the win.
    for (auto [a, b] : {std::pair{1, 0}, {1, 3}, {3, 2}}) {
        ASSERT_TRUE(PressPiece(a));
        ASSERT_TRUE(PressPiece(b));
    }
    ASSERT_TRUE(Judge());
    StepSeconds(0.5);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_FALSE(Get<AT_IssueTask_ZSH_LN>(TaskPath(kSwap))->IsTaskOver());
}

// ---- the bird shooting (slot 9) --------------------------------------------------------

constexpr int kBirds = 9;
const std::string kBirdPanel = "TC_Game3_JCB_LN";

class LNBirdTest : public LNSceneTest {
protected:
    void SetUp() override {
        LNSceneTest::SetUp();
        Visit();
        panel_ = Get<TC_Game3_JCB_LN>(Panel(kBirdPanel));
        ASSERT_TRUE(panel_);
        for (int b = 0; b < 3; ++b) birds_[b] = panel_->bird[b].Get();
    }
    void Open() {
        task_ = Accept<AT_IssueTask_JCB_LN>(kBirds, 3.2);
        ASSERT_TRUE(task_ && panel_->IsOpen());
        StepSeconds(0.5);
    }
    // Everything held still: the birds at `offsets` (world units) from the
    // crosshair, or far off.
    void Hold() {
        // The crosshair and the birds move by tweens, which would carry them away from the
        // positions that Place() sets. Only tweens alive at this moment are killed, so a test that
        // reopens the panel calls Hold() again.
        engine::tween::KillTweens(Crosshair());
        for (BirdMove_LN* b : birds_) b->tween.Kill();
    }
    engine::Node* Crosshair() { return panel_->crosshair->GetNode(); }
    // The offset is measured along x from where the crosshair is now. If the crosshair moves
    // afterwards, the distance is no longer dx, so Hold() comes first.
    void Place(int b, float dx) {
        birds_[b]->GetNode()->SetPosition(Crosshair()->Position() + Vec3{dx, 0, 0});
    }
    // Birds 0, 1 and 2 go 5, 6 and 7 units away, well beyond the one-unit reach of the crosshair
    // and apart from each other.
    void Away(int b) { Place(b, 5 + b); }
    bool Fire() { return PressAt(Panel(kBirdPanel, "main/btn_Fire")); }
    int Shots() { return panel_->clickCount; }
    // A shot at bird `b` (or at nothing, -1), then its flight.
    void Shoot(int b) {
        // Birds already shot down are left where they are. With b at -1 the others all stay far
        // off, which makes the shot a sure miss.
        for (int k = 0; k < 3; ++k)
            if (!birds_[k]->isOver) Away(k);
        if (b >= 0) Place(b, 0.2f);
        // The panel picks its target as frames run, so one frame has to pass between placing the
        // bird and firing. Without it the shot would go by the target of the earlier positions.
        StepFrames(1);
        ASSERT_TRUE(Fire());
        // The panel ignores Fire while a shot is in flight, so the flight is waited out here to
        // let the next Shoot() count.
        StepSeconds(0.3);
    }

    TC_Game3_JCB_LN* panel_ = nullptr;
    AT_IssueTask_JCB_LN* task_ = nullptr;
    BirdMove_LN* birds_[3] = {};
};

TEST_F(LNBirdTest, ABirdIsUnderTheCrosshairNearerThanOneUnitAndTheLastCheckedIsTheTarget) {
    Open();
    Hold();
    struct Case {
        float dx;
        bool under;
    };
    // 0.99 and 1.01 stand on either side of the one-unit limit, and -0.5 shows that the side does
    // not matter. The same bird goes in, out and in again, so the target must also be cleared when
    // it leaves.
    for (const Case& c :
         {Case{0, true}, Case{0.99f, true}, Case{1.01f, false}, Case{-0.5f, true}}) {
        Place(0, c.dx);
        Away(1);
        Away(2);
        StepFrames(1);
        EXPECT_EQ(panel_->targetObj.Get() == birds_[0], c.under) << c.dx;
        EXPECT_EQ(panel_->crosshair->GetSprite() == panel_->yesHit, c.under) << c.dx;
    }
    // Two birds under it: the later check wins; when it leaves, the other holds on.
    Place(0, 0.3f);
    Place(1, -0.3f);
    StepFrames(1);
    EXPECT_EQ(panel_->targetObj.Get(), birds_[1]);
    Away(1);
    StepFrames(1);
    EXPECT_EQ(panel_->targetObj.Get(), birds_[0]) << "the target is not cleared by the other";
    // One shot fells only the target.
    Place(1, -0.3f);
    StepFrames(1);
    ASSERT_TRUE(Fire());
    // Both birds are in reach at this shot, but bird 1 is the target as the later one checked. The
    // result is read right after the press, without waiting for the flight to end.
    EXPECT_TRUE(birds_[1]->isOver);
    EXPECT_FALSE(birds_[0]->isOver);
    EXPECT_EQ(panel_->hitCount, 1);
}

TEST_F(LNBirdTest, AShotInFlightTakesNoOtherAndTwoHitsOfThreeLoseThenARetryRestoresAll) {
    Open();
    Hold();
    Shoot(-1);
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(panel_->hitCount, 0) << "nothing under the crosshair: a miss";
    Away(0);
    StepFrames(1);
    // Two presses follow each other with no flight time between them. The first brings the count
    // from 1 to 2, and the second must leave it there.
    ASSERT_TRUE(Fire());
    ASSERT_TRUE(Fire());
    EXPECT_EQ(Shots(), 2) << "a shot in flight takes no other";
    StepSeconds(0.3);
    // After two misses the third shot hits, so the round ends with one hit in three shots and is
    // lost.
    Shoot(0);
    EXPECT_EQ(panel_->hitCount, 1);
    EXPECT_TRUE(panel_->isOver);
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2509, 2510));
    AnswerAgain(true, 1);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(panel_->hitCount, 0);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(nodesteps::IsShown(panel_->blood[k])) << k;
    for (BirdMove_LN* b : birds_) EXPECT_FALSE(b->isOver);
    EXPECT_TRUE(birds_[0]->GetNode()->ActiveSelf()) << "the fallen bird flies again";
    EXPECT_FALSE(task_->IsTaskOver());
}

TEST_F(LNBirdTest, ThreeHitsWinAndTheFallenBirdsStayDownAcrossAClosing) {
    Open();
    Hold();
    Shoot(0);
    ASSERT_TRUE(PressAt(Panel(kBirdPanel, "main/btn_Close")));
    StepSeconds(1);
    Tap("jcb_sign");
    StepSeconds(1);
    ASSERT_TRUE(panel_->IsOpen()) << "the sign opens the panel too";
    EXPECT_FALSE(birds_[0]->GetNode()->ActiveSelf()) << "a fallen bird stays down";
    EXPECT_EQ(Shots(), 1);
    // The panel was closed and opened again, so whatever moves now has to be stopped anew. Bird 0
    // keeps its fallen state and the shot count stands at 1, which leaves exactly two shots for
    // birds 1 and 2.
    Hold();
    Shoot(1);
    Shoot(2);
    EXPECT_EQ(panel_->hitCount, 3);
    ASSERT_TRUE(Success()->IsOpen());
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(panel_->IsOpen());
}

TEST_F(LNBirdTest, TheSignOpensThePanelBeforeTheTaskButNoShotCounts) {
    Tap("jcb_sign");
    StepSeconds(1);
    ASSERT_TRUE(panel_->IsOpen());
    Hold();
    // The bird sits exactly on the crosshair, so a miss cannot explain why nothing is counted. The
    // only thing lacking is the task, which this test never accepts.
    Place(0, 0);
    StepFrames(1);
    ASSERT_TRUE(Fire());
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(birds_[0]->isOver);
}

TEST_F(LNBirdTest, TheCountdownRunningOutWhileThePanelIsOpenTellsAndClosesIt) {
    Open();
    task_->TaskTimeOut();
    // The first number is the one a lost round shows. The second is -1 where a lost round passes
    // 2510, because here the task itself has ended and no retry is answered.
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2509, -1));
    EXPECT_FALSE(panel_->IsOpen());
    EXPECT_TRUE(FailReported(kBirds));
}

// ---- the colour outline (slot 1) -------------------------------------------------------

constexpr int kOutline = 1;
const std::string kOutlinePanel = "TC_Game4_ZXMN_LN";

class LNOutlineTest : public LNSceneTest {
protected:
    // The task given and its easel tapped with the bird drawn as `bird`.
    void Open(int bird) {
        // The visit belongs to Open() instead of SetUp() because the bird is drawn once a visit. A
        // test that calls Open() several times thus gets a new draw each time.
        Visit();
        panel_ = Get<TC_Game4_ZXMN_LN>(Panel(kOutlinePanel));
        task_ = Accept<AT_IssueTask_ZXMN_LN>(kOutline);
        ASSERT_TRUE(panel_ && task_);
        // The panel draws its bird at random, so a seed is searched whose first draw gives the
        // wanted one. It tries 1, 2, 3 and so on, and it ends only if `bird` is a value the draw
        // can produce.
        uint64_t seed = 1;
        while (engine::RandomGenerator(seed).Int(0, 3) != bird) ++seed;
        // The seed is set right before the tap that opens the panel. Any other random draw in
        // between would use up the first number and could give another bird.
        engine::Random::SetSeed(seed);
        ASSERT_TRUE(TapOn(Item(kOutline, 0)));
        StepSeconds(0.5);
        ASSERT_TRUE(panel_->IsOpen());
    }
    void Paint(int c) {
        ASSERT_TRUE(PressAt(Panel(kOutlinePanel, "main/btns/btn_" + std::to_string(c))));
    }

    TC_Game4_ZXMN_LN* panel_ = nullptr;
    AT_IssueTask_ZXMN_LN* task_ = nullptr;
};

TEST_F(LNOutlineTest, EachBirdShowsItsModelAndItsColoursWin) {
    // Each row lists the colour buttons in the order of the parts they paint. Bird 1, for example,
    // needs colour 3 on its first part, 1 on the second and 4 on the third.
    const std::vector<std::vector<int>> answers = {{0, 1, 5}, {3, 1, 4}, {1, 4, 3}};
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        Open(a);
        EXPECT_EQ(panel_->outlineIndex, a);
        EXPECT_EQ(panel_->answer, answers[a]);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(ShownAt(Panel(kOutlinePanel, "main/bird_" + std::to_string(b))), a == b);
        // The third colour judges the picture by itself, so no confirming press follows before
        // success is expected.
        for (int c : answers[a]) Paint(c);
        EXPECT_TRUE(Success()->IsOpen());
        EXPECT_FALSE(BoxOn(Item(kOutline, 0))) << "the easel opens no more";
        StepSeconds(3.6);
        EXPECT_TRUE(task_->isTaskEnd);
    }
}

TEST_F(LNOutlineTest, TheRightColoursInAWrongOrderFailTheTaskWithoutARetry) {
    Open(1);
    // The answer for bird 1 is {3, 1, 4}. Painting 1, 3, 4 uses the same colours with the first
    // two exchanged, so a check that ignored the order would wrongly pass it.
    Paint(1);
    Paint(3);
    Paint(4);
    // btn_0 was not pressed in this test, so its being off shows that the judging switches off
    // more than the colours already used.
    EXPECT_FALSE(Get<engine::Button>(Panel(kOutlinePanel, "main/btns/btn_0"))->IsInteractable());
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2511, -1));
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(FailReported(kOutline));
    EXPECT_FALSE(panel_->IsOpen());
}

TEST_F(LNOutlineTest, ReopeningKeepsThePaintAndASkipOverwritesItWithTheAnswer) {
    Open(0);
    // The answer for bird 0 is {0, 1, 5}, so colour 2 is wrong for the first part. It gives the
    // later skip something to overwrite, and it moves colorIndex on to 1, the next part to paint.
    Paint(2);
    ASSERT_TRUE(PressAt(Panel(kOutlinePanel, "main/btn_Close")));
    StepSeconds(1);
    ASSERT_TRUE(TapOn(Item(kOutline, 0)));
    StepSeconds(0.5);
    EXPECT_EQ(panel_->outlineIndex, 0) << "drawn once a visit";
    EXPECT_EQ(panel_->clickIndex, std::vector<int>{2});
    EXPECT_EQ(panel_->colorIndex, 1);
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(Panel(kOutlinePanel, "main/btn_Skip")));
    StepSeconds(0.5);
    // Each part must show the colour its answer entry names. Part 0 was painted with colour 2 and
    // has to end with colour 0.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(panel_->one[k]->GetColor(), panel_->colors[panel_->answer[k]]) << k;
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
}

// ---- the balance and row (slot 2) ------------------------------------------------------

constexpr int kBalance = 2;
const std::string kBalancePanel = "TC_Game5_ZCFM_LN";

class LNBalanceTest : public LNSceneTest {
protected:
    // Every test of this group starts with the task accepted and the panel already open, so the
    // tests can go straight to the items.
    void SetUp() override {
        LNSceneTest::SetUp();
        Visit();
        panel_ = Get<TC_Game5_ZCFM_LN>(Panel(kBalancePanel));
        task_ = Accept<AT_IssueTask_ZCFM_LN>(kBalance);
        ASSERT_TRUE(panel_ && task_);
        ASSERT_TRUE(TapOn(Item(kBalance, 0)));
        StepSeconds(0.5);
        ASSERT_TRUE(panel_->IsOpen());
    }
    // The item of rank r (1 to 6).
    AT_TaskItem_ZCFM_LN* Rank(int r) {
        // The order of againProp is not the order of the ranks: the item at entry 2 has rank 5,
        // and the one at entry 4 has rank 3. The search therefore goes by index, and it gives null
        // for a rank that no item has.
        for (const auto& h : panel_->againProp)
            if (h->index == r) return h.Get();
        return nullptr;
    }
    float Tilt() {
        // Angles can be read as 0 to 360, so a tilt of -10 may come back as 350, and 350 - 360
        // gives -10 again. Rounding removes the small remainder of the tween, which lets the tests
        // compare whole degrees exactly.
        float z = panel_->tianpin->LocalEulerAngles().z;
        return std::round(z > 180 ? z - 360 : z);
    }
    // The panel's methods are called directly instead of through presses. Pan 0 is the left one
    // and pan 1 the right one, and 0.6 s let the beam settle before Tilt() is read.
    void Weigh(int pan, int rank) {
        panel_->Z_SelectObj(Rank(rank));
        panel_->ClickTianPin(pan);
        StepSeconds(0.6);
    }
    // Entry i goes into slot i, so the list reads as the row from its first slot. Six entries fill
    // the row, and the last one sets off the judging without any further call.
    void Row(const std::vector<int>& ranks) {
        for (int i = 0; i < static_cast<int>(ranks.size()); ++i) {
            panel_->Z_SelectObj(Rank(ranks[i]));
            panel_->Z_ClickBtn(i);
        }
        StepSeconds(0.2);
    }

    TC_Game5_ZCFM_LN* panel_ = nullptr;
    AT_IssueTask_ZCFM_LN* task_ = nullptr;
};

TEST_F(LNBalanceTest, TheBeamTiltsTowardsTheHeavierPanAndLevelsWhenEmpty) {
    EXPECT_EQ(Tilt(), 0);
    Weigh(0, 2);
    EXPECT_EQ(Tilt(), 10) << "one item on the left";
    // Rank 5 outweighs rank 2, so the beam goes over to -10. The tilt has the same size as with a
    // single item, so it tells which side is heavier but not by how much.
    Weigh(1, 5);
    EXPECT_EQ(Tilt(), -10) << "the heavier on the right";
    // Weigh() has used up the selection, and a click on a filled pan with nothing selected takes
    // its item off and sends it home.
    panel_->ClickTianPin(1);
    StepSeconds(0.6);
    EXPECT_EQ(Tilt(), 10) << "taken off, the remaining item tilts it back";
    EXPECT_EQ(Rank(5)->GetNode()->Parent(), panel_->againPropStartPaent[2].Get()) << "home again";
    panel_->ClickTianPin(0);
    StepSeconds(0.6);
    EXPECT_EQ(Tilt(), 0);
    EXPECT_NEAR((panel_->chengLeft->Position() - panel_->dotLeft->Position()).Length(), 0, 1e-4)
        << "the pan hangs from its end";
}

TEST_F(LNBalanceTest, AnOccupiedPanOrSlotOrAnotherItemOnlyDropsTheSelection) {
    Weigh(0, 1);
    // The left pan already holds rank 1, so rank 3 is refused. It stays at its home, which is
    // number 4, and the selection is dropped.
    Weigh(0, 3);
    EXPECT_EQ(panel_->leftObj.Get(), Rank(1));
    EXPECT_EQ(Rank(3)->GetNode()->Parent(), panel_->againPropStartPaent[4].Get());
    EXPECT_FALSE(panel_->selectObj);
    panel_->Z_SelectObj(Rank(4));
    panel_->Z_SelectObj(Rank(6));
    EXPECT_FALSE(panel_->selectObj) << "the second tap only deselects";
    Row({4});
    panel_->Z_SelectObj(Rank(6));
    panel_->Z_ClickBtn(0);
    EXPECT_EQ(panel_->btnObj[0].Get(), Rank(4));
    EXPECT_EQ(panel_->count, 1);
    // The tap before this one dropped rank 6 at the filled slot, so nothing is selected now. That
    // makes this tap take rank 4 out again.
    panel_->Z_ClickBtn(0);
    EXPECT_EQ(panel_->count, 0) << "a tap without a selection takes it back";
    EXPECT_EQ(panel_->sort[0], 0);
}

TEST_F(LNBalanceTest, TheSixthItemJudgesAWrongRowAsksAgainWithAllHomeAndTheRightRowWins) {
    panel_->ClickTianPin(0);  // the pan that is empty changes nothing
    // Only the last two ranks are exchanged, so the row is wrong just at its end. The sixth item
    // alone sets off the judging.
    Row({1, 2, 3, 4, 6, 5});
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2514, 2515));
    AnswerAgain(true);
    EXPECT_EQ(panel_->count, 0);
    // Home k belongs to entry k of againProp, not to rank k + 1, so both lists are walked with the
    // same k.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(panel_->againProp[k]->GetNode()->Parent(), panel_->againPropStartPaent[k].Get());
    EXPECT_TRUE(BoxOn(Item(kBalance, 0))) << "the scale opens the panel again";
    ASSERT_TRUE(Press(Panel(kBalancePanel, "main/homes/home_0/item_0")));
    ASSERT_TRUE(Press(Panel(kBalancePanel, "main/row/slot_0")));
    EXPECT_EQ(panel_->btnObj[0].Get(), Rank(1)) << "the presses reach the panel";
    // Rank 1 is taken back out of slot 0, so that Row() begins with an empty row.
    panel_->Z_ClickBtn(0);
    Row({1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(BoxOn(Item(kBalance, 0)));
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(LNBalanceTest, ASkipPutsEveryItemInTheSlotOfItsRank) {
    // An item is left on the left pan, so the skip has to collect from the scale as well as from
    // the homes.
    Weigh(0, 5);
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(Panel(kBalancePanel, "main/btn_Skip")));
    StepSeconds(0.5);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(Rank(r)->GetNode()->Parent(), panel_->btnPos[r - 1]->GetNode()) << r;
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.6);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(LNBalanceTest, TheTaskEndingWhileThePanelIsOpenTellsAndClosesIt) {
    task_->TaskTimeOut();
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2514, -1));
    EXPECT_FALSE(panel_->IsOpen());
}

}  // namespace
