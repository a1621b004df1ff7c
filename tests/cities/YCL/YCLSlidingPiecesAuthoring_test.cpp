// The sliding pieces with faulty authored data, in a scene of their own: the
// task logs the fault and stays playable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/YCL/AT_IssueTask_XMZX_YCL.h"
#include "tests/level/tasks/OneGiverFixture.h"

namespace {

namespace sb = qvtest::scene;

// Builds a small scene with one giver, two pieces and a chosen number of marks, then taps the
// pieces and reads their heights. Start must succeed first, because it fills slide_ and triggers
// the task.
class YCLSlidingPiecesAuthoringTest : public onegiver::OneGiverTest {
protected:
    // Two pieces at (0, 0) and (1, 0); marks 5 units above, `marks` of them.
    void Start(int moveAllCount, int marks) {
        std::vector<int> ids;
        std::vector<sb::Obj> objects =
            onegiver::GiverTask("AT_IssueTask_XMZX_YCL", "AT_TaskItem", {"", ""}, [&] {
                // The task refers to its marks by id, so these numbers must match those given to
                // the mark objects below.
                for (int i = 0; i < marks; ++i) ids.push_back(30 + i);
                return sb::Members({{"moveAllCount", moveAllCount}, {"endPos", sb::Refs(ids)}});
            }());
        for (int i = 0; i < marks; ++i)
            objects.push_back(sb::Obj("Mark" + std::to_string(i)).Id(30 + i).Position(i, 5));
        Load(objects);
        StepFrames(2);
        slide_ = dynamic_cast<AT_IssueTask_XMZX_YCL*>(task_);
        ASSERT_TRUE(slide_);
        Tap(giver_);
        StepSeconds(0.5);
        ASSERT_TRUE(slide_->isTaskTrigger);
    }
    static float Y(int i) { return Item(i)->GetNode()->Position().y; }

    AT_IssueTask_XMZX_YCL* slide_ = nullptr;
};

// Each step is 5 / 4 = 1.25 units. The fourth tap reaches 5 and the fifth goes back to 3.75,
// leaving the step count at 3.
TEST_F(YCLSlidingPiecesAuthoringTest, APieceTurnsBackOnItsMarkWhateverTheNumberOfSteps) {
    // A failed assertion inside Start only leaves Start, so this wrapper stops the test before it
    // uses a null slide_.
    ASSERT_NO_FATAL_FAILURE(Start(4, 2));
    for (int t = 0; t < 5; ++t) Tap(Item(0));
    EXPECT_FLOAT_EQ(Y(0), 3.75f) << "four steps out, one back";
    EXPECT_EQ(slide_->moveNumber[0], 3);
}

TEST_F(YCLSlidingPiecesAuthoringTest, NoStepsToGoCountsAsOneStep) {
    ASSERT_NO_FATAL_FAILURE(Start(0, 2));
    EXPECT_EQ(log_.Count("滑块步数无效 成就ID:0 步数:0"), 1u);
    Tap(Item(0));
    // With one step to go, a single tap covers the whole 5 units.
    EXPECT_FLOAT_EQ(Y(0), 5);
    EXPECT_FALSE(slide_->isTaskEnd);
    Tap(Item(1));
    EXPECT_TRUE(slide_->isTaskEnd);
}

TEST_F(YCLSlidingPiecesAuthoringTest, APieceWithoutAMarkStaysAndTheOthersStillWin) {
    ASSERT_NO_FATAL_FAILURE(Start(2, 1));
    EXPECT_EQ(log_.Count("滑块终点数与物品数不符 成就ID:0 终点:1 物品:2"), 1u);
    Tap(Item(1));
    EXPECT_EQ(log_.Count("滑块没有终点 成就ID:0 序号:1"), 1u);
    EXPECT_FLOAT_EQ(Y(1), 0);
    Tap(Item(0));
    EXPECT_FLOAT_EQ(Y(0), 2.5f);
    EXPECT_FALSE(slide_->isTaskEnd);
    Tap(Item(0));
    // Two steps of 2.5 bring piece 0 to its mark, and that wins although piece 1 never moved.
    EXPECT_TRUE(slide_->isTaskEnd);
}

}  // namespace
