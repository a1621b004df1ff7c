// The river-god task (slot 1) on the shipped scene: npc1's walk, the quiz
// in panel 1, npc2's line around the task's end, and the level manager
// putting the giver where the walk leaves it on a later visit.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "cities/HKPB/AT_Issue_PHTMX_HKPB.h"
#include "cities/HKPB/LevelSceneMananger_HKPB.h"
#include "cities/HKPB/TC_Game1_HESHEN_HKPB.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

using hkpbscene::kPanels;
using hkpbscene::kQuizPanel;
using Quiz = TC_Game1_HESHEN_HKPB;

class HKPBRiverGodTest : public hkpbscene::HKPBSceneTest {
protected:
    // Called by each test in place of a SetUp, because the slots already finished differ and must
    // be known when the scene is visited. The task and panel pointers belong to that visit, so
    // they are fetched after it.
    void Load(std::initializer_list<int> finished = {}) {
        Visit(finished);
        task_ = TaskAt<AT_Issue_PHTMX_HKPB>(1);
        panel_ = PanelOf<Quiz>("TC_Game1_HESHEN_HKPB");
        ASSERT_TRUE(task_ && panel_);
    }
    static std::string Answer(int k) { return kQuizPanel + "answers/answer_" + std::to_string(k); }
    engine::Node* GiverNode() { return At("giver_1"); }

    AT_Issue_PHTMX_HKPB* task_ = nullptr;
    Quiz* panel_ = nullptr;
};

TEST_F(HKPBRiverGodTest, AVisitWhileTheTaskRunsLeavesTheGiverAsTheSceneHasIt) {
    Load();
    // The cast succeeds only if the scene runs the city's own level manager, which is what places
    // the giver on a later visit.
    EXPECT_NE(dynamic_cast<LevelSceneMananger_HKPB*>(Level()), nullptr);
    EXPECT_NEAR(GiverNode()->LocalPosition().y, 0.2f, 1e-4);
    EXPECT_NEAR(GiverNode()->LocalScale().x, 1, 1e-4);
}

TEST_F(HKPBRiverGodTest, AVisitAfterTheTaskShowsTheGiverInItsFinalPlaceAtOnce) {
    // No time is stepped after loading, so the giver has to be in its final place from the start
    // and not walk there. The numbers are the ones the walk ends at in the next test.
    Load({1});
    const engine::Vec3 p = GiverNode()->LocalPosition();
    EXPECT_NEAR(p.x, -3, 1e-4);
    EXPECT_NEAR(p.y, 2.3f, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_NEAR(GiverNode()->LocalScale().x, 0.45f, 1e-4);
    EXPECT_NEAR(GiverNode()->LocalScale().y, 0.45f, 1e-4);
}

TEST_F(HKPBRiverGodTest, TheWalkChangesNpc2ShowsTheBoxAndRaisesTheGiverOnce) {
    Load();
    // One tap starts the whole chain: by 0.6 seconds npc2 has changed its look and line and the
    // box is out, and by 1.2 the giver has risen and shrunk to its final place.
    ASSERT_TRUE(TapOn("npc1_1"));
    EXPECT_FALSE(BoxOn("npc1_1")) << "once only";
    StepSeconds(0.6);
    EXPECT_TRUE(ShownAt("npc2_1/main/content/look_1"));
    EXPECT_FALSE(ShownAt("npc2_1/main/content/look_0"));
    EXPECT_TRUE(ShownAt("box_1"));
    EXPECT_NEAR(At("npc1_1")->LocalPosition().y, 0.2f, 1e-4) << "back at once";
    // The line is checked twice, as stored for npc2's later taps and as shown in the bubble now.
    EXPECT_EQ(Get<AT_TaskItem>("npc2_1")->chatStr, Text(AT_Issue_PHTMX_HKPB::kNpc2Line));
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(AT_Issue_PHTMX_HKPB::kNpc2Line)});
    StepSeconds(0.6);
    EXPECT_NEAR(GiverNode()->LocalScale().x, 0.45f, 1e-4);
    EXPECT_NEAR(GiverNode()->LocalPosition().y, 2.3f, 1e-4);
    EXPECT_NEAR(GiverNode()->LocalPosition().x, -3, 1e-4);
}

TEST_F(HKPBRiverGodTest, TheThirdAnswerWinsClosesThePanelAndThenTheGiverRewards) {
    Load();
    Ask("giver_1", 0.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    ASSERT_TRUE(ShownAt(kQuizPanel)) << "the accepting tap opens the quiz";
    EXPECT_TRUE(ShownAt(kQuizPanel + "btn_Skip"));
    ASSERT_TRUE(PressAt(Answer(2)));
    // The second press may or may not reach a button; either way it must not open the failure
    // pop-up.
    EXPECT_FALSE(PressAt(Answer(0)) && Failure()->IsOpen()) << "one answer only";
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kQuizPanel));
    EXPECT_TRUE(TakeReward("giver_1", *task_));
}

TEST_F(HKPBRiverGodTest, AWrongAnswerRetriesTheSameQuestionAndGivingUpClosesThePanel) {
    Load();
    Ask("giver_1", 0.5);
    ASSERT_TRUE(PressAt(Answer(0)));
    CloseFailureSaying(Quiz::kReasonText, Quiz::kAgainText, 0.1);
    AnswerAgain(true);
    // The retry has to open the answers again, since the first answer locked them. The right one
    // stays at index 2, so answer 3 below is wrong as well.
    EXPECT_TRUE(panel_->isCanClick);
    EXPECT_EQ(panel_->rightIdx, 2);
    ASSERT_TRUE(PressAt(Answer(3)));
    CloseFailureAndAnswer(false);
    StepSeconds(0.5);
    EXPECT_TRUE(FailReported(1));
    EXPECT_FALSE(ShownAt(kQuizPanel));
}

TEST_F(HKPBRiverGodTest, AClosedQuizOpensAgainFromTheGiverWithoutItsSkip) {
    Load();
    Ask("giver_1", 0.5);
    PressAt(kQuizPanel + "btn_Close");
    StepSeconds(0.5);
    ASSERT_FALSE(ShownAt(kQuizPanel));
    // The task is already accepted, so asking again only reopens the panel.
    Ask("giver_1", 0.5);
    EXPECT_TRUE(ShownAt(kQuizPanel));
    EXPECT_FALSE(ShownAt(kQuizPanel + "btn_Skip"));
}

// The walk or none, then the task won or given up.
class HKPBNpc2LineTest : public HKPBRiverGodTest,
                         public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(HKPBNpc2LineTest, Npc2GetsItsOwnLineBackOnlyWhereTheWalkTookIt) {
    const auto [walk, win] = GetParam();
    Load();
    auto* npc2 = Get<AT_TaskItem>("npc2_1");
    // npc2's own line is copied before the walk can replace it. It must not be empty, or the
    // comparison at the end would prove little.
    const std::string own = npc2->chatStr;
    ASSERT_FALSE(own.empty());
    if (walk) {
        Tap("npc1_1");
        // Long enough for the whole walk, so the line has been replaced before the task ends.
        StepSeconds(1.2);
        ASSERT_NE(npc2->chatStr, own);
    }
    Ask("giver_1", 0.5);
    // The task is ended directly, without the quiz, so both endings are tested on their own. After
    // a walk each must give the line back; without one each must leave it alone.
    if (win)
        task_->CompleteTask({0, 0, 0});
    else
        task_->TaskManualFail();
    EXPECT_EQ(npc2->chatStr, own);
}

// Two flags give four cases: with and without the walk, each won and given up.
INSTANTIATE_TEST_SUITE_P(WalkAndEnd, HKPBNpc2LineTest,
                         testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
