/*
 * Plays a two-question quiz panel for a running task, once per rule set, and checks what a wrong
 * answer and a late answer do. The fixture starts the task, builds the panel on a node of its own
 * and resets it, so every test begins at turn 0 with the skip showing. Answers go in through
 * Z_OnCLick, and the effects are read back from turn, the skip node, the pop-ups and the slot's
 * isPauseTime.
 */
#include "level/minigames/QuizPanel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "level/popups/ChallangeFailTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;

// Two questions whose first answer is right, played for `task`; without a
// card its fades are instant.
class TwoQuestionQuiz : public QuizPanel {
public:
    using QuizPanel::QuizRules;
    TwoQuestionQuiz(QuizRules rules, AT_TaskBase* played) : QuizPanel(rules), task(played) {}

    engine::Handle<AT_TaskBase> task;

protected:
    AT_TaskBase* PanelTask() const override { return task.Get(); }
    // The question text comes first and the answers follow, so answer index 0 is the second
    // string.
    std::vector<std::string> Question(int) const override { return {"问题", "对", "错"}; }
    // With two questions, one right answer moves turn to 1 and still leaves a question to get
    // wrong.
    int QuestionCount() const override { return 2; }
    bool Answer(int index) override { return index == 0; }
};

struct RulesCase {
    const char* name;
    TwoQuestionQuiz::QuizRules rules;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RulesCase.
void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.name;
}

class QuizPanelRulesTest : public popuptest::PopupTest,
                           public ::testing::WithParamInterface<RulesCase> {
protected:
    static constexpr int kSlot = 1;

    void SetUp() override {
        PopupTest::SetUp();
        SetTexts({{4, "再试一次吗？"}, {5, "答错了！"}});
        slot_ = StartTask(kSlot);
        ASSERT_TRUE(slot_);
        engine::Node* taskNode = engine::Node::FindInScenes("Task" + std::to_string(kSlot), true);
        task_ = taskNode ? taskNode->GetComponent<AT_TaskBase>() : nullptr;
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers unchecked.
        ASSERT_TRUE(task_);
        engine::Node* node = engine::Node::Create("Quiz");
        quiz_ = node->AddComponent<TwoQuestionQuiz>(GetParam().rules, task_);
        quiz_->skip = engine::Handle<engine::Node>(engine::Node::Create("btn_Skip"));
        quiz_->ResetGame();
        ASSERT_TRUE(quiz_->skip->ActiveSelf()) << "the first question offers the skip";
    }

    PassCollectItem* slot_ = nullptr;
    AT_TaskBase* task_ = nullptr;
    TwoQuestionQuiz* quiz_ = nullptr;
};

TEST_P(QuizPanelRulesTest, TheFailurePopUpHoldsTheCountdownByRuleAndTheRetryAlways) {
    const bool holds = GetParam().rules.failHoldsCountdown;
    quiz_->Z_OnCLick(0);
    EXPECT_EQ(quiz_->turn, 1);
    quiz_->Z_OnCLick(1);
    ChallangeFailTC* fail = popups_->GetChallangeFailTC_YJTc();
    GameAgainTC* again = popups_->GetGameAgainTC_YJTc();
    ASSERT_TRUE(fail && again);
    ASSERT_TRUE(fail->IsOpen());
    EXPECT_EQ(fail->txt_reason->GetText(), "答错了！");
    EXPECT_EQ(slot_->isPauseTime, holds);
    EXPECT_FALSE(quiz_->skip->ActiveSelf());
    // The failure pop-up refuses to close before 2 s; the 0.2 s after the close covers its
    // fade-out, and then the retry question opens.
    StepSeconds(2.1);
    fail->CloseWindw();
    StepSeconds(0.2);
    ASSERT_TRUE(again->IsOpen());
    EXPECT_EQ(again->txt_StringInfo->GetText(), "再试一次吗？");
    // This holds for both rule sets: even if the countdown ran on during the failure, the retry
    // question stops it.
    EXPECT_TRUE(slot_->isPauseTime) << "the question pauses the countdown";
    NextAd(AdResult::Completed);
    again->Z_Btnclick_ClickAD();
    StepSeconds(0.6);
    EXPECT_EQ(quiz_->turn, 0) << "the retry starts at question 1";
    EXPECT_TRUE(quiz_->skip->ActiveSelf());
    EXPECT_FALSE(task_->IsTaskOver());
}

TEST_P(QuizPanelRulesTest, AnAnswerOnceTheTaskEndedCountsForNothing) {
    task_->CloseTask();
    quiz_->Z_OnCLick(0);
    // Index 0 is the right answer, so turn would be 1 here if the click had counted.
    EXPECT_EQ(quiz_->turn, 0);
    EXPECT_FALSE(popups_->GetChallangeSucTC_YJTc()->IsOpen());
    EXPECT_EQ(quiz_->skip->ActiveSelf(), !GetParam().rules.lateAnswerHidesSkip);
}

INSTANTIATE_TEST_SUITE_P(QuizRules, QuizPanelRulesTest,
                         ::testing::Values(RulesCase{"Default", {.failText = 5, .againText = 4}},
                                           RulesCase{"CountdownRunsSkipStays",
                                                     {.failText = 5,
                                                      .againText = 4,
                                                      .failHoldsCountdown = false,
                                                      .lateAnswerHidesSkip = false}}),
                         [](const ::testing::TestParamInfo<RulesCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
