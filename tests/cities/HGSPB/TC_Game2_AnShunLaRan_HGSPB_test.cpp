/*
 * Plays the wax-dye game, in which six piled pieces are sent from the top down to their matching
 * outlines. The giver in the scene must be asked before the dye house opens the panel; then each
 * move is a pick followed by a target button, and select_idx walks from 5 to -1. A wrong target
 * opens the failure pop-up, where a retry restores the pile and a refusal fails the task. Placing
 * the last piece only brings out the phone with the cloth, and finding that cloth completes the
 * task, while a watched ad places everything and completes it after the pop-up.
 */
#include "cities/HGSPB/TC_Game2_AnShunLaRan_HGSPB.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cities/HGSPB/AT_IssueTask_ASLR_HGSPB.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

using Panel = TC_Game2_AnShunLaRan_HGSPB;

const std::string kPanel = "TC_Game2_AnShunLaRan_HGSPB/main/";
const std::string kHouse = "task_5/aslr_house";
// The tap guide's right target of each piece, from the top of the pile (5) down.
const std::vector<int> kRightTarget{3, 1, 2, 1, 3, 2};  // by piece index

class HGSPBWaxGame : public hgspbscene::HGSPBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadHGSPB();
        panel_ = Get<Panel>("TC_Game2_AnShunLaRan_HGSPB");
        task_ = Get<AT_IssueTask_ASLR_HGSPB>("task_5");
        ASSERT_TRUE(panel_ && task_);
    }
    // Reports rather than asserts, because a house that stays shut is the expected result in some
    // tests.
    bool Open() {
        Tap(kHouse);
        StepSeconds(0.5);
        return ShownAt(kPanel + "pieces");
    }
    void Start() {
        Load();
        Tap("task_5/giver_5");
        StepSeconds(4);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_TRUE(Open());
    }
    bool Pick() { return PressAt(kPanel + "btn_Pick"); }
    bool Send(int k) { return PressAt(kPanel + "btn_Target" + std::to_string(k)); }
    engine::Node* Piece(int i) { return panel_->Piece(i); }
    engine::Node* Outline(int i) { return panel_->Outline(i); }
    // A whole pile: all six pieces on the one spot, all outlines showing, and the top piece, 5,
    // next to move.
    void ExpectPile() {
        EXPECT_EQ(panel_->select_idx, 5);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Piece(i)->LocalPosition(), Panel::kPileSpot) << i;
            EXPECT_TRUE(Outline(i)->ActiveSelf()) << i;
        }
    }

    Panel* panel_ = nullptr;
    AT_IssueTask_ASLR_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBWaxGame, TheDyeHouseOpensThePanelOnlyOnceTheGiverHasGivenTheTask) {
    Load();
    EXPECT_FALSE(Open()) << "before the giver";
    Tap("task_5/giver_5");
    StepSeconds(4);
    EXPECT_TRUE(Open());
}

TEST_F(HGSPBWaxGame, ADoneSlotLeavesTheDyeHouseShut) {
    Load({5});
    Tap("task_5/giver_5");
    StepSeconds(1);
    EXPECT_FALSE(Open());
}

TEST_F(HGSPBWaxGame, PiecesGoFromTheTopToTheirOwnOutlinesAndTheClothCompletesTheTask) {
    Start();
    EXPECT_TRUE(ShownAt(kPanel + "btn_Skip"));
    ExpectPile();
    // The press itself lands, so it is the missing pick that stops the move.
    EXPECT_TRUE(Send(kRightTarget[5]));
    EXPECT_EQ(panel_->select_idx, 5) << "a target without a picked piece does nothing";
    // kRightTarget is indexed by piece, so going down from 5 the targets are 2, 3, 1, 2, 1, 3.
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        ASSERT_TRUE(Pick());
        ASSERT_TRUE(Pick());
        EXPECT_EQ(panel_->select_idx, i) << "picking twice keeps the piece";
        EXPECT_FLOAT_EQ(Piece(i)->LocalScale().x, Panel::kPickedScale);
        EXPECT_FALSE(ShownAt(kPanel + "phone"));
        ASSERT_TRUE(Send(kRightTarget[i]));
        EXPECT_FLOAT_EQ(Piece(i)->LocalScale().x, Panel::kPlacedScale);
        EXPECT_FALSE(Outline(i)->ActiveSelf());
        EXPECT_EQ(Piece(i)->LocalPosition(), Outline(i)->LocalPosition());
        // After piece 0 this is -1, which leaves Pick with nothing to lift.
        EXPECT_EQ(panel_->select_idx, i - 1);
        if (i > 0) {
            EXPECT_EQ(Piece(i - 1)->LocalPosition(), Panel::kPileSpot);
        }
    }
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_TRUE(ShownAt(kPanel + "phone"));
    Pick();
    EXPECT_FALSE(panel_->isSeleted) << "nothing left to pick up";
    EXPECT_FALSE(task_->IsTaskOver()) << "the cloth is still to be found";

    Tap(kPanel + "phone/item_5_0");
    StepSeconds(1.5);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(task_->isOver);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(PressAt(kPanel + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(Open()) << "the house stays shut once the task is done";
    Tap("task_5/giver_5");
    StepSeconds(1.5);
    Tap("souvenir_5");
    StepSeconds(1.5);
    EXPECT_TRUE(Taken(5));
}

TEST_F(HGSPBWaxGame, AWrongTargetLosesAndARetryRestoresTheWholePile) {
    struct Case {
        const char* what;
        int rightFirst;  // pieces placed right before the wrong move
        int target;
    };
    Start();
    // Each round starts from the restored pile. Piece 5 belongs to 2 and is sent to 1; with 5 and
    // 4 placed, piece 3 belongs to 1 and is sent to 2; with 5 placed, piece 4 is sent to a target
    // 4 that does not exist.
    for (const Case& c : std::vector<Case>{
             {"another pattern", 0, 1}, {"after two right", 2, 2}, {"no such target", 1, 4}}) {
        SCOPED_TRACE(c.what);
        for (int i = 5; i > 5 - c.rightFirst; --i) {
            ASSERT_TRUE(Pick());
            ASSERT_TRUE(Send(kRightTarget[i]));
        }
        ASSERT_TRUE(Pick());
        // Only targets 1 to 3 are pressed as buttons; a 4 goes straight to the panel's method.
        if (c.target <= 3)
            ASSERT_TRUE(Send(c.target));
        else
            panel_->MoveToTarget(c.target);
        EXPECT_TRUE(Failure()->IsOpen());
        Pick();
        EXPECT_FALSE(panel_->isSeleted) << "no moves behind the pop-ups";
        CloseFailure();
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
        StepSeconds(0.5);
        // One retry must bring back pieces already placed and their outlines, not just the piece
        // that went wrong.
        ExpectPile();
        EXPECT_FALSE(task_->IsTaskOver());
    }
    ASSERT_TRUE(Pick());
    ASSERT_TRUE(Send(kRightTarget[5]));
    EXPECT_EQ(panel_->select_idx, 4) << "playable again";
}

TEST_F(HGSPBWaxGame, GivingUpFailsTheTaskAndEndsTheGame) {
    Start();
    ASSERT_TRUE(Pick());
    // Piece 5 belongs to target 2, so this loses at once.
    ASSERT_TRUE(Send(1));
    CloseFailure();
    Again()->Z_BtnClick_CLoseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(task_->isOver);
    EXPECT_TRUE(panel_->isOver);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    Pick();
    EXPECT_FALSE(panel_->isSeleted);
}

TEST_F(HGSPBWaxGame, AWatchedSkipPlacesEveryPieceAndCompletesAfterThePopUp) {
    Start();
    StepSeconds(0.4);
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(1);
    ExpectPile();

    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    // The pieces are in place while the pop-up is still open; the task is checked as over once it
    // has closed.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(Outline(i)->ActiveSelf()) << i;
        EXPECT_EQ(Piece(i)->LocalPosition(), Outline(i)->LocalPosition()) << i;
    }
    Pick();
    EXPECT_FALSE(panel_->isSeleted) << "a solved pile takes no moves";
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
}

}  // namespace
