// The two quizzes: slot 4's script is read as often as liked and its quiz
// opens only at night, after the actors' lines; slot 5's second answer is
// the one the first answer asks for. A wrong answer loses, and a retry
// starts again at the first question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HK/AT04_YBMJ_HK.h"
#include "cities/HK/AT05_YGBH_HK.h"
#include "cities/HK/TC1_AT5_HK.h"
#include "cities/HK/TC2_AT4_HK.h"
#include "cities/HK/TC7_AT4_HK.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

// Opens the quiz panels of two tasks, answers through their click handler and follows the result
// to the task's end or the failure dialog. SetUp loads the scene with nothing finished, and Answer
// paces the tests by waiting until the quiz accepts input. The linked quiz reuses this fixture
// with a pair of answers as its parameter. Both quizzes count questions in turn, which a retry
// sets back to 0.
class HKQuizTest : public hkscene::HKSceneTest {
protected:
    void SetUp() override {
        HKSceneTest::SetUp();
        Finished({});
        LoadShipped();
    }
    // Answer k of the open quiz, once its card takes answers.
    template <class Quiz>
    void Answer(Quiz* quiz, int k) {
        // Waits out opening lines and card changes, during which a click is ignored. A failed
        // ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return quiz->group->Interactable(); }, 10));
        quiz->Z_OnCLick(k);
        StepFrames(1);
    }
};

TEST_F(HKQuizTest, TheScriptReadsAnyTimeAndTheQuizWaitsForTheNight) {
    auto* task = Get<AT04_YBMJ_HK>(TaskPath(4));
    auto* quiz = PanelOf<TC2_AT4_HK>("TC2_AT4_HK");
    auto* script = PanelOf<TC7_AT4_HK>("TC7_AT4_HK");
    EXPECT_FALSE(ShownAt(Item(4, 0)));
    Ask(4);
    ASSERT_TRUE(TapOn(Item(4, 0)));
    StepSeconds(0.5);
    EXPECT_TRUE(script->IsOpen());
    EXPECT_EQ(script->txt->GetText(), Text(3065));
    EXPECT_EQ(task->nowCount, 0) << "reading counts for nothing";
    script->CloseWindow();
    StepSeconds(0.5);
    // By day the stage answers with a toast and the quiz stays shut; the same tap after 21:00
    // opens it.
    ASSERT_TRUE(TapOn("stage_4"));
    StepSeconds(1.2);
    EXPECT_FALSE(quiz->IsOpen());
    EXPECT_EQ(Toast(), Text(3010));
    SetTime(21, 0);
    StepSeconds(2);
    ASSERT_TRUE(TapOn("stage_4"));
    StepSeconds(1.5);
    ASSERT_TRUE(quiz->IsOpen());
    EXPECT_EQ(BubbleLines(true), std::vector<std::string>{Text(3048)});
    EXPECT_FALSE(ShownAt("TC2_AT4_HK/main/card")) << "the lines come first";
    // The right answers run 1, 1, 2, 3. The click on 0 after the first of them comes while the
    // group is locked, so it neither loses nor uses up the second question.
    Answer(quiz, 1);
    quiz->Z_OnCLick(0);  // locked until the next question has shown: no loss
    for (int k : {1, 2}) Answer(quiz, k);
    ASSERT_TRUE(StepUntil([&] { return quiz->group->Interactable(); }, 10));
    EXPECT_EQ(quiz->txt_Infos[0]->GetText(), Text(3057));
    Answer(quiz, 3);
    ASSERT_TRUE(StepUntil([&] { return task->isTaskEnd; }, 6));
    EXPECT_FALSE(FailReported(4));
    EXPECT_FALSE(BoxOn(Item(4, 0)));
    ASSERT_TRUE(TapOn("stage_4"));
    StepSeconds(0.5);
    EXPECT_FALSE(quiz->IsOpen()) << "nothing once the task has ended";
}

TEST_F(HKQuizTest, AWrongThirdAnswerRetriesFromTheFirstQuestion) {
    auto* quiz = PanelOf<TC2_AT4_HK>("TC2_AT4_HK");
    Ask(4);
    SetTime(21, 0);
    ASSERT_TRUE(TapOn("stage_4"));
    // The third question wants 2, so 0 loses there, after two right answers have moved turn on.
    for (int k : {1, 1, 0}) Answer(quiz, k);
    EXPECT_EQ(CloseFailure(), Text(3059));
    AnswerAgain(true);
    EXPECT_EQ(quiz->turn, 0);
    EXPECT_EQ(quiz->txt_Infos[0]->GetText(), Text(3050)) << "question 1 again";
}

// One pair of answers to the linked quiz, and whether the pair wins.
struct LinkCase {
    int first, second;
    bool right;
};

class HKLinkedQuizTest : public HKQuizTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HKLinkedQuizTest, TheFirstAnswerDecidesWhichSecondAnswerIsRight) {
    const LinkCase& c = GetParam();
    Ask(5);
    auto* quiz = PanelOf<TC1_AT5_HK>("TC1_AT5_HK");
    // Opens the quiz directly, without walking the chain or waiting for the night.
    Level()->Click_OpenGamePanel(1);
    Answer(quiz, c.first);
    // The first answer is stored, not judged: 0, 1 and 2 all lead on to the second question.
    EXPECT_EQ(quiz->chooseIndex, c.first);
    Answer(quiz, c.second);
    if (c.right) {
        ASSERT_TRUE(StepUntil([&] { return Get<AT05_YGBH_HK>(TaskPath(5))->isTaskEnd; }, 6));
        EXPECT_FALSE(FailReported(5));
        return;
    }
    EXPECT_EQ(CloseFailure(), Text(3047));
    AnswerAgain(true);
    EXPECT_EQ(quiz->turn, 0);
    // A choice kept from the lost attempt would decide the second answer of the new one, so it
    // must go back to -1, no choice.
    EXPECT_EQ(quiz->chooseIndex, -1) << "a fresh choice";
}

// The winning pairs are 0 then 1, 1 then 0, and 2 then 2. Each losing second answer would be right
// after another first answer, such as 2 after 1, so a quiz that ignored the first answer could not
// pass all six.
INSTANTIATE_TEST_SUITE_P(HKLinkedAnswers, HKLinkedQuizTest,
                         ::testing::Values(LinkCase{0, 1, true}, LinkCase{0, 0, false},
                                           LinkCase{1, 0, true}, LinkCase{1, 2, false},
                                           LinkCase{2, 2, true}, LinkCase{2, 1, false}));

}  // namespace
