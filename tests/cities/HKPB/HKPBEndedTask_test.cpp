// A Hukou waterfall game whose task has ended (its slot's time ran out)
// takes no more results: its panel or its items answer nothing, no success
// or failure follows, and a panel it held may close.
#include <gtest/gtest.h>

#include <string>

#include "cities/HKPB/AT_Issue_BS_HKPB.h"
#include "cities/HKPB/AT_Issue_HT_HKPB.h"
#include "cities/HKPB/AT_Issue_LJ_HKPB.h"
#include "cities/HKPB/AT_Issue_PHTMX_HKPB.h"
#include "cities/HKPB/AT_Issue_ZQ_HKPB.h"
#include "cities/HKPB/TC_Game2_ZhanQi_HKPB.h"
#include "cities/HKPB/TC_Game3_HeTu_HKPB.h"
#include "cities/HKPB/TC_Game4_LongJiao_HKPB.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

using hkpbscene::kDuelPanel;
using hkpbscene::kPanels;
using hkpbscene::kPathPanel;
using hkpbscene::kQuizPanel;
using hkpbscene::kWallPanel;

// The tests here share one pattern: start a game, call TaskTimeOut on its task, then make a move
// that would count in a running game and check that nothing changes.
class HKPBEndedTaskTest : public hkpbscene::HKPBSceneTest {
protected:
    void SetUp() override {
        HKPBSceneTest::SetUp();
        Visit();
    }
    // No result pop-up within a few seconds.
    bool NoResult() {
        // The wait gives a delayed result time to open before both pop-ups are looked at.
        StepSeconds(1);
        return !Success()->IsOpen() && !Failure()->IsOpen();
    }
};

TEST_F(HKPBEndedTaskTest, TheQuizTakesNoAnswer) {
    Ask("giver_1", 0.5);
    TaskAt<AT_Issue_PHTMX_HKPB>(1)->TaskTimeOut();
    // Index 2 is the right answer, so a quiz that still listened would open the success pop-up
    // here.
    PressAt(kQuizPanel + "answers/answer_2");
    EXPECT_TRUE(NoResult());
}

TEST_F(HKPBEndedTaskTest, TheDuelSendsNoOneMore) {
    auto* panel = PanelOf<TC_Game2_ZhanQi_HKPB>("TC_Game2_ZhanQi_HKPB");
    Ask("giver_2", 3);
    Ask("giver_2", 0.5);
    ASSERT_TRUE(PressAt(kDuelPanel + "ranks_A/troop_" + std::to_string(panel->A_randIdxs[0])));
    // The first battle is fought before the time runs out, so the task ends while that battle's
    // result is still showing.
    PressAt(kDuelPanel + "ranks_A/field");
    TaskAt<AT_Issue_ZQ_HKPB>(2)->TaskTimeOut();
    StepSeconds(1.5);
    EXPECT_FALSE(panel->isCanClickRole) << "no next battle";
    // Both methods are called directly, past the buttons, so the panel itself has to refuse them.
    // The count of troops sent stays at the 1 from the battle already fought.
    panel->SelectedARanksOfIdx(panel->A_randIdxs[1]);
    panel->ClickBattleField_A();
    EXPECT_EQ(panel->departure_idx, 1);
    EXPECT_TRUE(NoResult());
}

TEST_F(HKPBEndedTaskTest, TheWallTakesNoTurnAndThePathsNoCell) {
    // The third giver stands inside the wall panel, so the wall has to be opened before the giver
    // can be asked.
    Tap("hkpb_wall");
    StepSeconds(0.5);
    Ask(kWallPanel + "giver_3", 0.5);
    auto* wall = PanelOf<TC_Game3_HeTu_HKPB>("TC_Game3_HeTu_HKPB");
    TaskAt<AT_Issue_HT_HKPB>(3)->TaskTimeOut();
    // This is a copy, taken after the time ran out, so the press on a pattern can be compared with
    // the states before it.
    const auto states = wall->pattern_idxs;
    PressAt(kWallPanel + "patterns/pattern_0");
    EXPECT_EQ(wall->pattern_idxs, states);
    // The ended task must not hold its panel shut, and the wall has to be closed before the next
    // giver is asked.
    EXPECT_FALSE(wall->IsCloseLocked());
    PressAt(kWallPanel + "btn_Close");
    StepSeconds(0.5);

    auto* paths = PanelOf<TC_Game4_LongJiao_HKPB>("TC_Game4_LongJiao_HKPB");
    Ask("giver_4", 5.5);
    Ask("giver_4", 0.5);
    TaskAt<AT_Issue_LJ_HKPB>(4)->TaskTimeOut();
    // Cell 0 is an end point of a colour, where a running puzzle would start a path. An empty map
    // shows that none was begun.
    PressAt(kPathPanel + "cells/cell_0");
    EXPECT_TRUE(paths->color_dics.empty());
}

TEST_F(HKPBEndedTaskTest, TheJarTakesNoStoneAndNoCrow) {
    auto* task = TaskAt<AT_Issue_BS_HKPB>(7);
    Ask(7, 0.5);
    task->TaskTimeOut();
    // In a running task the stone, item 1, would raise the water by 0.07 and the crow, item 0,
    // would change the jar. The 0.8 seconds below outlast that change.
    const float water = At("hkpb_jar/water")->LocalPosition().y;
    Tap(Item(7, 1));
    Tap(Item(7, 0));
    StepSeconds(0.8);
    EXPECT_NEAR(At("hkpb_jar/water")->LocalPosition().y, water, 1e-4);
    EXPECT_TRUE(ShownAt("hkpb_jar/jar_0"));
    EXPECT_FALSE(task->isOver);
}

}  // namespace
