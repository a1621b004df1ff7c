// The direction panel: each picture wants its side; the last answer wins
// once, a wrong side offers a retry from the first picture or fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HYS/AT_IssueTask_TSGHM_HYS.h"
#include "cities/HYS/TC_Game2_TSGHM_HYS.h"
#include "tests/cities/HYS/HYSPanelsFixture.h"

namespace {

// Plays the direction panel through its two buttons, from the tap on the task item to the end of
// the task. The fixture holds the task and its panel; Side reads the wanted direction from the
// panel itself, so the tests depend on no fixed order of directions. The panel's index is the
// state they follow: it names the picture awaiting an answer and is 5 once the last is answered.
// Each test asks the giver before its first Open.
const std::string kPanel = "TC_Game2_TSGHM_HYS/main/";

class DirectionTest : public hyspanels::PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        task_ = Get<AT_IssueTask_TSGHM_HYS>(TaskPath(1));
        panel_ = Get<TC_Game2_TSGHM_HYS>("TC_Game2_TSGHM_HYS");
        ASSERT_TRUE(task_ && panel_);
        // Side and Scale index allIma unchecked, and the tests use pictures 0 to 4. A fatal
        // failure here skips the test body.
        ASSERT_EQ(panel_->allIma.size(), 5u);
    }
    void Open() {
        Tap(TaskItem(1, 0));
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "btn_Left"));
    }
    ImaDirection Side(int i) { return panel_->allIma[static_cast<size_t>(i)]->direction; }
    bool Press(ImaDirection side) {
        return PressAt(kPanel + (side == ImaDirection::Left ? "btn_Left" : "btn_Right"));
    }
    static ImaDirection Other(ImaDirection d) {
        return d == ImaDirection::Left ? ImaDirection::Right : ImaDirection::Left;
    }
    // Answers pictures from..to-1 rightly, in one go.
    void Answer(int from, int to) {
        // No time passes between presses, so the shrinks overlap. Answer(2, 5) presses for
        // pictures 2, 3 and 4.
        for (int i = from; i < to; ++i) ASSERT_TRUE(Press(Side(i)));
    }
    float Scale(int i) { return panel_->allIma[static_cast<size_t>(i)]->GetNode()->LocalScale().x; }

    AT_IssueTask_TSGHM_HYS* task_ = nullptr;
    TC_Game2_TSGHM_HYS* panel_ = nullptr;
};

TEST_F(DirectionTest, QuickRightAnswersWinOnceAndLaterPressesAreIgnored) {
    Ask(TaskGiver(1));
    Open();
    StepSeconds(0.4);
    EXPECT_TRUE(ShownAt(kPanel + "btn_Skip"));
    Answer(0, 5);  // every shrink still running: the last two end after the last answer
    EXPECT_EQ(panel_->index, 5);
    // Both sides are pressed, as one of them would count as wrong if a picture were still being
    // judged.
    Press(ImaDirection::Left);
    Press(ImaDirection::Right);
    EXPECT_FALSE(Failure()->IsOpen()) << "presses after the last picture are ignored";
    StepSeconds(1.0);
    EXPECT_FALSE(Success()->IsOpen()) << "a win shows no pop-up";
    EXPECT_FALSE(ShownAt(kPanel + "btn_Left")) << "the panel closed";
    EXPECT_FALSE(panel_->left->IsInteractable());
    EXPECT_FALSE(BoxOn(TaskItem(1, 0)));
    ExpectEndedOnce(task_, true);
}

TEST_F(DirectionTest, AWrongFifthAnswerRetriesFromTheFirstPictureAndAWrongOneAfterGivesUp) {
    Ask(TaskGiver(1));
    Open();
    Answer(0, 4);
    StepSeconds(0.6);
    ASSERT_TRUE(Press(Other(Side(4))));
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(Failure()->txt_reason->GetText(), Text(TC_Game2_TSGHM_HYS::kFailTextID));
    EXPECT_FLOAT_EQ(Scale(4), 1) << "the picture stays";
    // The right side is pressed on purpose: if it were accepted, index would move on to 5.
    Press(Side(4));
    EXPECT_EQ(panel_->index, 4) << "no answers while the loss is open";
    CloseFailure(0, kNoRetry);
    RetryByAd();
    EXPECT_EQ(panel_->index, 0);
    // Pictures 0 to 3 had been answered before the loss, so the retry has to bring them back to
    // full size.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Scale(i), 1) << i;
    EXPECT_TRUE(ShownAt(kPanel + "btn_Skip"));
    EXPECT_FALSE(task_->isTaskEnd);

    ASSERT_TRUE(Press(Other(Side(0))));
    CloseFailure(0, kNoRetry);
    GiveUp();
    EXPECT_FALSE(ShownAt(kPanel + "btn_Left"));
    EXPECT_FALSE(BoxOn(TaskItem(1, 0)));
    ExpectEndedOnce(task_, false);
}

TEST_F(DirectionTest, ClosingMidGameKeepsThePlaceForTheNextOpening) {
    Ask(TaskGiver(1));
    Open();
    Answer(0, 2);
    StepSeconds(0.6);
    ASSERT_TRUE(PressAt("TC_Game2_TSGHM_HYS/main/btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Left"));
    Open();
    // Pictures 0 and 1 were answered before the close, so picture 1 stays shrunk to 0 and picture
    // 2 is still whole.
    EXPECT_EQ(panel_->index, 2);
    EXPECT_FLOAT_EQ(Scale(1), 0);
    EXPECT_FLOAT_EQ(Scale(2), 1);
    Answer(2, 5);
    StepSeconds(0.6);
    ExpectEndedOnce(task_, true);
}

}  // namespace
