// The parrot quiz in the teahouse panel through the shipped scene: the
// picks checked in order, the bubble's opening and closing, the retry from
// line 1, giving up, the paid skip and the panel's close lock.
#include "cities/FHGZ/AT_IssueTask_CJZT_FHGZ.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/FHGZ/TC_Game0_CG_FHGZ.h"
#include "engine/ui/Button.h"
#include "tests/cities/FHGZ/FHGZTownFixture.h"

namespace {

using T = AT_IssueTask_CJZT_FHGZ;
const std::string kMain = "TC_Game0_CG_FHGZ/main/";
const std::string kParrot = kMain + "giver_0";
const std::string kSkip = kMain + "btn_Skip";
// The right answer for each line in turn, so the first line wants answer 9 and the ninth wants 8.
const std::vector<int> kRight{9, 5, 3, 1, 2, 7, 4, 6, 8};

std::string Answer(int k) {
    return kMain + "answers/paopao/answer_" + std::to_string(k);
}

class FHGZQuizTest : public fhgztowntest::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        task_ = Get<T>("task_0");
        panel_ = Get<TC_Game0_CG_FHGZ>("TC_Game0_CG_FHGZ");
        ASSERT_TRUE(task_ && panel_);
    }
    // Opens the teahouse panel and starts the quiz by tapping the parrot. The skip is checked
    // before that tap, because it belongs to a running quiz, and isTriggerTask is read only after
    // the chat wait, when the quiz must be armed.
    void Ask() {
        Tap("teahouse_0");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
        EXPECT_FALSE(ShownAt(kSkip)) << "no skip before the quiz runs";
        Tap(kParrot);
        ASSERT_TRUE(WaitChat(task_));
        ASSERT_TRUE(task_->isTriggerTask);
    }
    // The parrot says its current line; the bubble opens if it is due.
    void Hear() {
        ASSERT_TRUE(WaitChat(task_));
        Tap(kParrot);
        // The 0.35 s covers the bubble's opening, so that callers can press an answer right away.
        StepSeconds(0.35);
    }
    // Each pick needs its own Hear, because the bubble closes after a pick and takes the next one
    // only once the parrot has said the next line.
    void PickAll(const std::vector<int>& picks) {
        for (int k : picks) {
            Hear();
            ASSERT_TRUE(PressAt(Answer(k))) << k;
            StepSeconds(0.35);
        }
    }
    float BubbleY() { return At(kMain + "answers/paopao")->LocalPosition().y; }

    T* task_ = nullptr;
    TC_Game0_CG_FHGZ* panel_ = nullptr;
};

// One run of the quiz. The picks stop at the failing one, since no answer can be given under the
// failure pop-up.
struct FHGZQuizCase {
    const char* what;
    std::vector<int> picks;
    size_t failsAt;  // the pick that fails, from 1; 0: the quiz is won
};

class FHGZQuizOrderTest : public FHGZQuizTest,
                          public ::testing::WithParamInterface<FHGZQuizCase> {};

TEST_P(FHGZQuizOrderTest, EachPickIsCheckedAgainstItsLinesAnswer) {
    const FHGZQuizCase& c = GetParam();
    Ask();
    // The line's text ID rises by one with each right pick: pick 4 must follow kFirstLineTextID +
    // 3. The pop-up is checked after each pick as well, so a failure that comes too early or too
    // late is caught, not just a wrong final result.
    for (size_t i = 0; i < c.picks.size(); ++i) {
        Hear();
        EXPECT_TRUE(Says(task_, T::kFirstLineTextID + static_cast<int>(i))) << Said(task_);
        ASSERT_TRUE(PressAt(Answer(c.picks[i])));
        StepSeconds(0.35);
        EXPECT_EQ(Failure()->IsOpen(), i + 1 == c.failsAt) << "pick " << i + 1;
    }
    // A wrong pick alone does not end the task. It hides the skip and leads through the failure
    // pop-up to the question whether to try again.
    if (c.failsAt != 0) {
        EXPECT_FALSE(task_->isTaskEnd);
        EXPECT_FALSE(ShownAt(kSkip));
        CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
        return;
    }
    ExpectEndedOnce(task_, true);
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(ShownAt(kSkip));
    EXPECT_TRUE(panel_->IsCloseLocked());
    // Calls the panel's close method directly, so the lock is tested in the method itself and not
    // only on the close button.
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "the panel stays until the souvenir is taken";
    TakeReward(kParrot, "souvenir_0", 1.5);
    EXPECT_TRUE(Taken(0));
    EXPECT_FALSE(panel_->IsCloseLocked());
}

INSTANTIATE_TEST_SUITE_P(Picks, FHGZQuizOrderTest,
                         ::testing::Values(FHGZQuizCase{"nineRightAnswersWin", kRight, 0},
                                           FHGZQuizCase{"aWrongFirstPick", {4}, 1},
                                           FHGZQuizCase{"line2sAnswerForLine1", {5}, 1},
                                           FHGZQuizCase{"aWrongFourthPick", {9, 5, 3, 2}, 4},
                                           FHGZQuizCase{
                                               "aWrongNinthPick", {9, 5, 3, 1, 2, 7, 4, 6, 1}, 9}),
                         [](const ::testing::TestParamInfo<FHGZQuizCase>& info) {
                             // GoogleTest builds the test name from this text, so each name has to
                             // be unique and made only of letters, digits and underscores.
                             return std::string(info.param.what);
                         });

TEST_F(FHGZQuizTest, AParrotTapBeforeThePickRepeatsTheLineAndOpensNoSecondBubble) {
    Ask();
    EXPECT_TRUE(ShownAt(kSkip));
    Hear();
    EXPECT_TRUE(task_->isInOpen);
    EXPECT_NEAR(BubbleY(), 0, 1e-3);
    auto* button = Get<engine::Button>(Answer(1));
    EXPECT_TRUE(button->Interactable());
    // The x scale is negative, so the open button is mirrored; a closed one has scale 0, as
    // checked after the pick.
    EXPECT_NEAR(button->GetNode()->LocalScale().x, -T::kButtonScale, 1e-4);

    // The second tap comes while the bubble is open and nothing has been picked, so the line must
    // repeat without moving chatIndex on.
    Hear();
    EXPECT_EQ(task_->chatIndex, 0);
    EXPECT_TRUE(Says(task_, T::kFirstLineTextID));
    EXPECT_TRUE(task_->isInOpen);

    ASSERT_TRUE(PressAt(Answer(9)));
    EXPECT_FALSE(PressAt(Answer(5))) << "one pick per opening";
    StepSeconds(0.35);
    EXPECT_FALSE(task_->isInOpen);
    EXPECT_NEAR(BubbleY(), T::kClosedY, 1e-3);
    EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 0);
    // The pick is recorded by the answer's own number, 9, and not by its position, and chatIndex
    // moves on by one line.
    EXPECT_EQ(task_->alredyClickIndex, std::vector<int>{9});
    EXPECT_EQ(task_->chatIndex, 1);
}

TEST_F(FHGZQuizTest, ARetryStartsAgainAtLineOneAndCanStillWin) {
    Ask();
    PickAll({9, 5, 1});
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(true, 0.8);
    EXPECT_EQ(task_->chatIndex, 0);
    // Both the line index and the list of picks are reset. A list kept from the first round would
    // still hold 9 and 5, which the second round needs again.
    EXPECT_TRUE(task_->alredyClickIndex.empty());
    EXPECT_TRUE(ShownAt(kSkip));
    Hear();
    EXPECT_TRUE(Says(task_, T::kFirstLineTextID));
    ASSERT_TRUE(PressAt(Answer(9)));
    StepSeconds(0.35);
    PickAll({5, 3, 1, 2, 7, 4, 6, 8});
    ExpectEndedOnce(task_, true);
}

TEST_F(FHGZQuizTest, GivingUpFailsTheTaskAndTheReopenedPanelHasNoSkip) {
    Ask();
    PickAll({1});
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(false, 0.8);
    ExpectEndedOnce(task_, false);
    EXPECT_FALSE(task_->isTriggerTask);
    // The lock guards a souvenir that is still to be taken. A failed task has none, so the panel
    // can be closed at once.
    EXPECT_FALSE(panel_->IsCloseLocked());
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
    Tap("teahouse_0");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kSkip));
}

TEST_F(FHGZQuizTest, AWatchedSkipCompletesWithTheBubbleOpenAndAFailedOneChangesNothing) {
    Ask();
    Hear();
    ASSERT_TRUE(task_->isInOpen);
    // The ad is skipped while the bubble is open, so both the running quiz and the open bubble
    // must survive it for the second try.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kSkip));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTriggerTask) << "a failed ad changes nothing";
    EXPECT_TRUE(task_->isInOpen);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kSkip));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 2));
    // Completion and the bubble's closing do not fall together, so a little more time is given
    // before the bubble is measured.
    StepSeconds(0.2);
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(task_->isInOpen);
    EXPECT_NEAR(BubbleY(), T::kClosedY, 1e-3);
    // The answers must go dead along with the bubble, or a pick could still be made in a quiz that
    // the skip has already completed.
    EXPECT_FALSE(Get<engine::Button>(Answer(1))->Interactable());
    EXPECT_FALSE(ShownAt(kSkip));
    EXPECT_FALSE(Success()->IsOpen()) << "no success pop-up";
    // The skip leads to the same reward path as a played win: the close stays locked until the
    // parrot's souvenir is taken, and the button works after that.
    EXPECT_TRUE(panel_->IsCloseLocked());
    TakeReward(kParrot, "souvenir_0", 1.5);
    EXPECT_TRUE(Taken(0));
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

}  // namespace
