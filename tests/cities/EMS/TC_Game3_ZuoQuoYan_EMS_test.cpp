/*
 * Checks the elephant puzzle twice: first its move rules as plain static functions on a row of
 * seven places, then the whole game through the scene. Three elephants face each way with one gap
 * between the groups, and the win is the row with the groups swapped. The giver comes first and a
 * statue then opens the panel; a win reverses the six statues in the scene at once, but ends the
 * task only when the pop-up has gone. A row without moves loses, unless it is the goal row, so the
 * win has to be tested before the stuck state.
 */
#include "cities/EMS/TC_Game3_ZuoQuoYan_EMS.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/EMS/AT_IssueTask_ZQY_EMS.h"
#include "tests/cities/EMS/EmsPanelsFixture.h"

namespace {

using emspanels::EmsPanelsTest;
using Row = TC_Game3_ZuoQuoYan_EMS::Row;
// F elephants move towards higher places and A elephants towards lower ones; N is the gap.
constexpr ElephantType F = ElephantType::DIR_F, A = ElephantType::DIR_A, N = ElephantType::NONE;

const std::string kPanel = "TC_Game3_ZuoQuoYan_EMS";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = "task_14/giver_14";
constexpr int kSlot = 14;
// A win from the start row, by button.
const std::vector<int> kSolution{2, 4, 5, 2, 1, 0, 4, 5, 6, 2, 1, 0, 5, 6, 0};

TEST(ElephantRules, AnElephantJumpsOrStepsOnlyTheWayItFacesOntoTheEmptyPlace) {
    struct Case {
        const char* what;
        Row row;
        std::vector<int> target;  // by place
    };
    // An elephant reaches the gap from one or two places away. With the gap at 3, the F at 2 steps
    // and the F at 1 jumps over it, so both have target 3, while the F at 0 is three away and gets
    // -1.
    for (const Case& c : std::vector<Case>{
             {"start: the neighbours of the gap step, the next ones jump",
              {F, F, F, N, A, A, A},
              {-1, 3, 3, -1, 3, 3, -1}},
             {"the gap at the end: forward ones reach it, backward ones never",
              {A, F, A, A, F, F, N},
              {-1, -1, -1, -1, 6, 6, -1}},
             {"the gap first: backward ones step or jump onto it",
              {N, A, A, F, F, A, F},
              {-1, 0, 0, -1, -1, -1, -1}},
         }) {
        SCOPED_TRACE(c.what);
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(TC_Game3_ZuoQuoYan_EMS::MoveTarget(c.row, p), c.target[p]) << "place " << p;
    }
    // The gap at 0 can be filled only by an A from place 1 or 2, and both hold an F. An F cannot
    // turn back, so the row is dead.
    EXPECT_FALSE(TC_Game3_ZuoQuoYan_EMS::HasMove({N, F, F, F, A, A, A}))
        << "stuck with the middle place taken";
    EXPECT_FALSE(TC_Game3_ZuoQuoYan_EMS::HasMove(TC_Game3_ZuoQuoYan_EMS::kGoalRow));
    EXPECT_TRUE(TC_Game3_ZuoQuoYan_EMS::HasMove(TC_Game3_ZuoQuoYan_EMS::kStartRow));
}

class ElephantsTest : public EmsPanelsTest {
protected:
    void Load(std::initializer_list<int> finished) {
        Finished(finished);
        LoadEMS();
        panel_ = Get<TC_Game3_ZuoQuoYan_EMS>(kPanel);
        task_ = Get<AT_IssueTask_ZQY_EMS>("task_14");
        ASSERT_TRUE(panel_ && task_);
    }
    // The giver has to be tapped before the statue, and each tap gets half a second to take
    // effect.
    void Open() {
        Tap(kGiver);
        StepSeconds(0.5);
        Tap("task_14/item_14_2");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    bool Elephant(int b) { return PressAt(kMain + "row/elephant_" + std::to_string(b)); }
    void Play(const std::vector<int>& buttons) {
        for (int b : buttons) ASSERT_TRUE(Elephant(b)) << b;
    }
    float StatueX(int i) { return At("task_14/item_14_" + std::to_string(i))->LocalPosition().x; }

    TC_Game3_ZuoQuoYan_EMS* panel_ = nullptr;
    AT_IssueTask_ZQY_EMS* task_ = nullptr;
};

TEST_F(ElephantsTest, SwappingTheGroupsWinsReversesTheStatuesAndCompletesAfterThePopup) {
    Load({});
    std::vector<float> before;
    for (int i = 0; i < 6; ++i) before.push_back(StatueX(i));
    Open();
    // Recorded before any move, as the place the first elephant should land on.
    const engine::Vec3 gap = At(kMain + "row/elephant_3")->LocalPosition();
    EXPECT_FALSE(Elephant(3)) << "the empty place is no button";
    Play({2});
    EXPECT_EQ(At(kMain + "row/elephant_2")->LocalPosition().x, gap.x) << "moved at once";
    Play({4, 5, 2, 1, 0, 4, 5, 6, 2, 1, 0, 5, 6, 0});
    EXPECT_EQ(panel_->types, TC_Game3_ZuoQuoYan_EMS::kGoalRow);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(Failure()->IsOpen()) << "the goal row, though stuck, is a win";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(PressAt(kMain + "row/elephant_0")) << "nothing moves behind the pop-up";
    // The statues are mirrored while the pop-up is still up: statue 0 now stands where statue 5
    // stood, and so on.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(StatueX(i), before[5 - i]) << i;
    EXPECT_FALSE(task_->isTaskEnd) << "completed when the pop-up has gone";
    StepSeconds(4);
    EXPECT_FALSE(ShownAt(kMain));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(kSlot));
    TakeReward(kGiver, "souvenir_14");
    EXPECT_TRUE(task_->isTaskGet);
    Tap("task_14/item_14_0");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(ElephantsTest, AStuckRowLosesAndARetryStartsOverFromTheStartRow) {
    Load({});
    Open();
    // Elephant 1 jumps from place 1 to the gap at 3, then elephant 0 steps from 0 to 1. The row
    // becomes N F F F A A A, the stuck row of the rules test.
    Play({1, 0});  // a jump and a step leave every elephant blocked
    CloseFailure();
    EXPECT_TRUE(panel_->isGameOver);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    AnswerAgain(true);
    EXPECT_FALSE(panel_->isGameOver);
    EXPECT_EQ(panel_->types, TC_Game3_ZuoQuoYan_EMS::kStartRow);
    EXPECT_EQ(panel_->places, (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    Play(kSolution);
    EXPECT_TRUE(Success()->IsOpen());
}

TEST_F(ElephantsTest, GivingUpFailsTheTask) {
    Load({});
    Open();
    Play({1, 0});
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_TRUE(ShownAt(kMain)) << "the panel stays until the player closes it";
}

TEST_F(ElephantsTest, AWatchedSkipShowsTheGoalRowAndWins) {
    Load({});
    Open();
    Play({2, 4});
    StepSeconds(0.5);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_EQ(panel_->types, TC_Game3_ZuoQuoYan_EMS::kGoalRow);
    // The skip mirrors the places, so elephant 0 stands at place 6. A played win can differ:
    // kSolution leaves elephant 0 at place 4, with the same row of facings, and only the facings
    // decide the win.
    for (int b = 0; b < 7; ++b) EXPECT_EQ(panel_->places[b], 6 - b) << b;
    // The skip marks the task complete as soon as it wins, while isTaskEnd follows once the pop-up
    // has closed.
    EXPECT_TRUE(task_->isComplete);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(kSlot));
}

TEST_F(ElephantsTest, ATimeOutWhileThePanelIsOpenStopsTheGameAndTheSkip) {
    Load({});
    std::vector<float> before;
    for (int i = 0; i < 6; ++i) before.push_back(StatueX(i));
    Open();
    Play({2});
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain + "btn_Skip"));
    task_->TaskTimeOut();
    const int ads = AdsShown();
    NextAd(engine::AdResult::Completed);
    PressAt(kMain + "btn_Skip");
    StepSeconds(3);
    EXPECT_EQ(AdsShown(), ads) << "no ad for an ended task";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    const Row row = panel_->types;
    // Elephant 2 has already moved, so these are the remaining moves of a winning game, taken from
    // the second on. The presses are not asserted, because an ended game need not accept them.
    for (size_t k = 1; k < kSolution.size(); ++k) Elephant(kSolution[k]);
    EXPECT_EQ(panel_->types, row) << "no elephant moves";
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_FALSE(task_->isComplete);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(StatueX(i), before[i]) << "statues as they were";
}

TEST_F(ElephantsTest, ALaterVisitShowsTheStatuesReversedAndTheyOpenNothing) {
    Load({kSlot});
    ASSERT_EQ(task_->poss.size(), 6u);
    // Ascending x shows that poss was recorded before the statues were reversed. Recorded
    // afterwards, it would descend, and the reversal checked below would be measured against the
    // wrong places.
    EXPECT_LT(task_->poss[0].x, task_->poss[5].x) << "the positions recorded at scene start";
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(StatueX(i), task_->poss[5 - i].x) << i;
    EXPECT_TRUE(task_->isComplete);
    // Calls the statue's handler directly, so the refusal has to come from the task itself and not
    // from a statue that takes no taps.
    task_->ClickAchieveItem(0);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

}  // namespace
