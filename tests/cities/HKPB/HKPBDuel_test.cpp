// The Hukou waterfall's war-chess duel (slot 2, panel 2): the battle table,
// the drawing of the sides, and duels played on the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "cities/HKPB/AT_Issue_ZQ_HKPB.h"
#include "cities/HKPB/TC_Game2_ZhanQi_HKPB.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

using hkpbscene::kDuelPanel;
using hkpbscene::kPanels;
using Duel = TC_Game2_ZhanQi_HKPB;
using Outcome = Duel::Outcome;

// A kind's five battles are one draw, two wins and two losses, and each pair of kinds must give
// opposite results from its two sides.
TEST(HKPBDuelTable, EachKindBeatsTwoLosesToTwoAndDrawsWithItself) {
    for (int a = 0; a < 5; ++a) {
        int wins = 0, losses = 0;
        for (int b = 0; b < 5; ++b) {
            const Outcome o = Duel::Battle(a, b);
            EXPECT_EQ(o == Outcome::Draw, a == b) << a << " " << b;
            // Whoever wins one way loses the other.
            if (a != b) EXPECT_NE(o, Duel::Battle(b, a)) << a << " " << b;
            // A comparison adds 1 when true and 0 when false, so these two lines count outcomes
            // without a branch.
            wins += o == Outcome::Victory;
            losses += o == Outcome::Defeat;
        }
        EXPECT_EQ(wins, 2) << a;
        EXPECT_EQ(losses, 2) << a;
    }
    // The counts above would also hold for a table with victory and defeat swapped throughout.
    // These three fixed pairs pin down the direction: 0 beats 1, 1 beats 4, and 3 loses to 2.
    EXPECT_EQ(Duel::Battle(0, 1), Outcome::Victory);
    EXPECT_EQ(Duel::Battle(1, 4), Outcome::Victory);
    EXPECT_EQ(Duel::Battle(3, 2), Outcome::Defeat);
}

// A drawn kind that is already held is thrown away and drawn again. From 2, 2, 0, 2, 4 the second
// and fourth draws are repeats, so all five are used up to give 2, 0, 4, kept in the order drawn
// and not sorted.
TEST(HKPBDuelTable, ThreeDistinctKindsAreDrawnInTheirOrder) {
    std::vector<int> draws = {2, 2, 0, 2, 4};
    size_t next = 0;
    EXPECT_EQ(Duel::RandomGetThree(5,
                                   [&](int n) {
                                       EXPECT_EQ(n, 5);
                                       return draws[next++];
                                   }),
              (std::vector<int>{2, 0, 4}));
}

class HKPBDuelTest : public hkpbscene::HKPBSceneTest {
protected:
    void SetUp() override {
        HKPBSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Issue_ZQ_HKPB>(2);
        panel_ = PanelOf<Duel>("TC_Game2_ZhanQi_HKPB");
        ASSERT_TRUE(task_ && panel_);
    }
    // The giver has to be asked twice: the first time accepts the task, the second opens the
    // panel. An ASSERT that fails in here returns from this helper only, and the calling test goes
    // on.
    void Open() {
        Ask("giver_2", 3);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_FALSE(ShownAt(kDuelPanel)) << "the accepting tap opens nothing";
        Ask("giver_2", 0.5);
        ASSERT_TRUE(ShownAt(kDuelPanel));
    }
    // The number in a troop's node name is its kind from 0 to 4, not its place among the three
    // drawn.
    static std::string Troop(int kind) {
        return kDuelPanel + "ranks_A/troop_" + std::to_string(kind);
    }
    // One battle: the player's kind `a` sent against the troop on the field.
    void Fight(int a) {
        // Troops cannot be selected while the last battle's result is showing, so this waits for
        // the panel to take clicks again before it presses.
        ASSERT_TRUE(StepUntil([&] { return panel_->isCanClickRole; }, 2));
        ASSERT_TRUE(PressAt(Troop(a))) << a;
        ASSERT_TRUE(PressAt(kDuelPanel + "ranks_A/field"));
    }

    AT_Issue_ZQ_HKPB* task_ = nullptr;
    Duel* panel_ = nullptr;
};

TEST_F(HKPBDuelTest, SelectingAgainSwapsTheTroopAndTheFieldWaitsForOne) {
    Open();
    // The sides are drawn at random, so the test reads the player's first two kinds from the panel
    // and names its buttons from them.
    const int a0 = panel_->A_randIdxs[0], a1 = panel_->A_randIdxs[1];
    ASSERT_TRUE(PressAt(kDuelPanel + "ranks_A/field"));
    EXPECT_EQ(panel_->departure_idx, 0) << "no troop selected: nothing";
    PressAt(Troop(a0));
    PressAt(Troop(a1));
    // A selected troop stands at scale 0.9 and an unselected one at 0.7, so choosing the second
    // must also shrink the first.
    EXPECT_NEAR(At(Troop(a0))->LocalScale().x, 0.7f, 1e-4);
    EXPECT_NEAR(At(Troop(a1))->LocalScale().x, 0.9f, 1e-4);
    // The battle is settled by the press itself: the troop sent is gone and the result is up
    // before any time is stepped.
    PressAt(kDuelPanel + "ranks_A/field");
    EXPECT_FALSE(ShownAt(Troop(a1))) << "the one sent has fought";
    EXPECT_TRUE(ShownAt(Troop(a0)));
    EXPECT_TRUE(ShownAt(kDuelPanel + "result"));
    PressAt(Troop(a0));
    EXPECT_EQ(panel_->selectedAIdx, -1) << "no selection between battles";
    // The result has gone by 1.05 seconds, and selection opens again with it.
    StepSeconds(1.05);
    EXPECT_FALSE(ShownAt(kDuelPanel + "result"));
    EXPECT_TRUE(panel_->isCanClickRole);
    // With one battle fought, the opponent's second troop, index 1 in its drawn order, has moved
    // up to the field's place.
    const engine::Vec3 onField =
        At(kDuelPanel + "ranks_B/troop_" + std::to_string(panel_->B_randIdxs[1]))->LocalPosition();
    EXPECT_NEAR(onField.x, 5, 1e-4);
    EXPECT_NEAR(onField.y, 10, 1e-4);
}

// The opponent's three kinds, the player's answers in order, and whether
// the duel is won.
struct DuelCase {
    std::vector<int> theirs;
    std::vector<int> mine;
    bool won;
};

class HKPBDuelOutcomeTest : public HKPBDuelTest, public testing::WithParamInterface<DuelCase> {};

// Draws count for neither side. One win and two draws is 1 to 0 and wins; a win, a loss and a draw
// is 1 to 1 and loses. In the last case 0 beats 1, 2 beats 3 and 4 loses to 2, which wins by 2 to
// 1.
TEST_P(HKPBDuelOutcomeTest, MoreVictoriesThanDefeatsWin) {
    const DuelCase& c = GetParam();
    Open();
    // The sides as this case fields them; every kind's troop can be sent.
    panel_->A_randIdxs = c.mine;
    panel_->B_randIdxs = c.theirs;
    // Each listener copies k, so every button keeps its own kind after the loop has ended.
    for (int k = 0; k < 5; ++k)
        if (auto* b = Get<engine::Button>(Troop(k)))
            b->ReplaceClickListeners([this, k] { panel_->SelectedARanksOfIdx(k); });
    // This has to follow the two assignments above, so that the duel starts from the sides of this
    // case. The outcomes expected below depend on it keeping them.
    panel_->InitData();
    for (int a : c.mine) Fight(a);
    if (c.won) {
        ASSERT_TRUE(Success()->IsOpen());
        ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
        StepSeconds(0.5);
        EXPECT_FALSE(ShownAt(kDuelPanel));
        EXPECT_TRUE(TakeReward("giver_2", *task_));
        return;
    }
    CloseFailureSaying(Duel::kReasonText, Duel::kAgainText, 0.5);
    AnswerAgain(true);
    // A retry starts the duel from its first battle, with the count of victories back at zero.
    EXPECT_EQ(panel_->departure_idx, 0);
    EXPECT_EQ(panel_->victory_text->GetText(), "0");
    for (int a : c.mine) EXPECT_TRUE(ShownAt(Troop(a))) << "all three back for the retry";
}

INSTANTIATE_TEST_SUITE_P(Duels, HKPBDuelOutcomeTest,
                         testing::Values(DuelCase{{0, 1, 2}, {0, 1, 2}, false},   // three draws
                                         DuelCase{{1, 3, 2}, {0, 3, 2}, true},    // W D D
                                         DuelCase{{1, 0, 2}, {0, 1, 2}, false},   // W L D
                                         DuelCase{{1, 3, 2}, {0, 2, 4}, true}));  // W W L

TEST_F(HKPBDuelTest, GivingUpFailsTheTaskAndAClosedPanelShowsNoSkip) {
    Open();
    // The skip button is there on the first opening only; once the panel has been closed and
    // opened from the giver again, it stays hidden.
    EXPECT_TRUE(ShownAt(kDuelPanel + "btn_Skip"));
    PressAt(kDuelPanel + "btn_Close");
    StepSeconds(0.5);
    Ask("giver_2", 0.5);
    ASSERT_TRUE(ShownAt(kDuelPanel));
    EXPECT_FALSE(ShownAt(kDuelPanel + "btn_Skip"));
    // Three draws lose; giving up closes the panel.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(StepUntil([&] { return panel_->isCanClickRole; }, 2));
        // Sending the kind the opponent has on the field makes every battle a draw, whatever was
        // drawn. The calls go straight to the panel because that kind need not be among the
        // player's own three troops.
        panel_->SelectedARanksOfIdx(panel_->att_type_b);
        panel_->ClickBattleField_A();
    }
    CloseFailureAndAnswer(false);
    StepSeconds(0.5);
    EXPECT_TRUE(FailReported(2));
    EXPECT_FALSE(ShownAt(kDuelPanel));
}

}  // namespace
