/*
 * Runs a three-question quiz along its answer paths and checks the texts on the way, the outcome
 * and what becomes of the task behind it. The first answer picks the second question's texts, and
 * both earlier answers pick the third's, so the expected text ids are worked out from the answers
 * given. The rig fills in recognisable texts, opens the quiz by tapping its giver and answers
 * through the real buttons. Texts must be set before the scene is loaded. Further tests cover
 * leaving and resuming, a full task bar, a failed quiz, the ad skip and absent texts.
 */
#include "cities/DH/TC_Game6_DengShen_DH.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/DH/AT_IssueTask_PB_DH.h"
#include "tests/cities/DH/DHTentsFixture.h"

namespace {

using dhtents::DHTentsTest;

class DengShenRig : public DHTentsTest {
protected:
    // Texts "T<id>" for the quiz's range, and prefixes that differ from the
    // built-in "A. " / "B. ".
    void Texts() {
        // Each text names its own id, so a wrong lookup shows up as a wrong number. The range ends
        // at 35 because the last option of the third question is 25 + 4 * 2 + 2 * 1.
        for (int id = 7; id <= 35; ++id) SetTexts({{id, "T" + std::to_string(id)}});
        SetTexts({{48, "甲、"}, {49, "乙、"}});
    }
    void OpenQuiz() {
        Tap("Giver3");
        StepSeconds(0.4);
        ASSERT_TRUE(Shown(quiz()->main));
    }
    bool Answer(const std::vector<engine::Handle<engine::Button>>& buttons, int i) {
        bool pressed = Press(buttons[static_cast<size_t>(i)].Get());
        StepSeconds(0.6);  // the fades: 0.1 s delay, 0.4 s
        return pressed;
    }
    std::string Text(int i) { return quiz()->_texts[static_cast<size_t>(i)]->GetText(); }
    // The group is switched through the parent of its images, so the first image is enough to find
    // it.
    bool GroupShown(int q) {
        const auto& images = q == 1   ? quiz()->first_images
                             : q == 2 ? quiz()->second_images
                                      : quiz()->thirdly_images;
        return images[0]->GetNode()->Parent()->ActiveSelf();
    }
};

struct QuizPath {
    int q1, q2, q3;
    int failText;  // 0: the quiz is won
};

class DengShenPathTest : public DengShenRig, public ::testing::WithParamInterface<QuizPath> {};

TEST_P(DengShenPathTest, EveryPathEndsWithItsOwnOutcome) {
    const QuizPath p = GetParam();
    Texts();
    Load();
    OpenQuiz();
    ASSERT_TRUE(Answer(quiz()->first_buttons, p.q1));
    EXPECT_FALSE(GroupShown(1));
    EXPECT_TRUE(GroupShown(2));
    EXPECT_EQ(Text(0), "甲、T" + std::to_string(18 + 2 * p.q1));
    EXPECT_EQ(Text(1), "乙、T" + std::to_string(19 + 2 * p.q1));
    ASSERT_TRUE(Answer(quiz()->second_buttons, p.q2));
    EXPECT_TRUE(GroupShown(3));
    // Each first answer owns four ids here and each second answer two of them: answers 1 and 0
    // give 24 + 4 = 28 and 29.
    EXPECT_EQ(Text(2), "甲、T" + std::to_string(24 + 4 * p.q1 + 2 * p.q2));
    EXPECT_EQ(Text(3), "乙、T" + std::to_string(25 + 4 * p.q1 + 2 * p.q2));
    // Pressed directly and not through Answer, whose 0.6 s wait would blur what must hold at the
    // very moment of the last answer.
    ASSERT_TRUE(Press(quiz()->thirdly_buttons[static_cast<size_t>(p.q3)].Get()));

    AT_IssueTask_PB_DH* task = pb();
    if (p.failText == 0) {
        EXPECT_FALSE(task->IsTaskOver()) << "the task completes when the pop-up closes";
        StepSeconds(4);
        EXPECT_TRUE(task->isTaskEnd);
        EXPECT_TRUE(task->triggerEle->QMark()->ActiveSelf()) << "the reward waits at the giver";
        EXPECT_FALSE(quiz()->FailTC->LocalScale().x > 0);
    } else {
        EXPECT_EQ(quiz()->text_failTC->GetText(), "T" + std::to_string(p.failText));
        // A failure ends the task at once, while a win leaves it open until the pop-up has closed.
        EXPECT_TRUE(task->IsTaskOver());
        EXPECT_TRUE(task->isTaskEnd);
        EXPECT_FALSE(Shown(quiz()->title));
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(quiz()->FailTC->LocalScale().x, 1);
        EXPECT_TRUE(Shown(quiz()->main)) << "the panel stays 3 s";
        StepSeconds(3.2);
    }
    EXPECT_FALSE(Shown(quiz()->main));
}

// Three first answers times two times two make 12 paths. Only 0, 1, 0 wins, and the two paths that
// begin with 2, 1 share text 17.
INSTANTIATE_TEST_SUITE_P(AllPaths, DengShenPathTest,
                         ::testing::Values(QuizPath{0, 1, 0, 0}, QuizPath{0, 0, 0, 7},
                                           QuizPath{0, 0, 1, 8}, QuizPath{0, 1, 1, 10},
                                           QuizPath{1, 0, 0, 11}, QuizPath{1, 0, 1, 12},
                                           QuizPath{1, 1, 0, 13}, QuizPath{1, 1, 1, 14},
                                           QuizPath{2, 0, 0, 15}, QuizPath{2, 0, 1, 16},
                                           QuizPath{2, 1, 0, 17}, QuizPath{2, 1, 1, 17}),
                         [](const ::testing::TestParamInfo<QuizPath>& info) {
                             const QuizPath& p = info.param;
                             return "answers_" + std::to_string(p.q1) + std::to_string(p.q2) +
                                    std::to_string(p.q3) +
                                    (p.failText ? "_text_" + std::to_string(p.failText) : "_win");
                         });

class DengShenTest : public DengShenRig {};

TEST_F(DengShenTest, TheGiverStartsTheQuizWithoutTheBaseTriggerAndReopensItWhereItWasLeft) {
    Texts();
    Load();
    OpenQuiz();
    EXPECT_TRUE(pb()->isTaskTrigger);
    EXPECT_EQ(bar_->items[0]->GetItemBase(), pb());
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "jnp_cf_n 3"), 0) << "no trigger event";
    Answer(quiz()->first_buttons, 2);
    quiz()->CloseWindow();
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(quiz()->main));

    OpenQuiz();
    EXPECT_TRUE(GroupShown(2));
    // The earlier answer 2 still counts after reopening: 18 + 2 * 2 = 22.
    EXPECT_EQ(Text(0), "甲、T22");
    EXPECT_EQ(quiz()->Stage(), 1);
}

TEST_F(DengShenTest, ARefusedTapHoldsNoLaterTapBack) {
    Texts();
    // The last argument leaves the bar a single slot, which the other task takes before the quiz
    // giver is tapped.
    Load({}, {1, 2, 3, 4}, 1);
    ASSERT_TRUE(bar_->ClickATTask(ygb(), "0/1"));  // the one slot is taken
    Tap("Giver3");
    Tap("Giver3");
    EXPECT_EQ(log_.Count("格子满了暂时无法点击！或者限制个数了无法点击"), 2u)
        << "the quiz giver shows no refusal line, so every tap is answered";
    EXPECT_FALSE(pb()->isTaskTrigger);
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(quiz()->main));
}

TEST_F(DengShenTest, AFailedQuizCannotBeReopened) {
    Texts();
    Load();
    OpenQuiz();
    Answer(quiz()->first_buttons, 0);
    Answer(quiz()->second_buttons, 0);
    Press(quiz()->thirdly_buttons[0].Get());
    StepSeconds(3.5);
    ASSERT_FALSE(Shown(quiz()->main));
    Tap("Giver3");
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(quiz()->main));
}

TEST_F(DengShenTest, AWatchedAdSkipsTheQuizToItsSuccess) {
    Texts();
    Load();
    OpenQuiz();
    StepSeconds(0.4);
    ASSERT_TRUE(quiz()->skipButton->GetNode()->ActiveSelf());
    Press(quiz()->skipButton.Get());
    StepSeconds(0.5);
    EXPECT_FALSE(quiz()->skipButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(quiz()->first_buttons[0]->Interactable());
    StepSeconds(3.5);
    EXPECT_TRUE(pb()->isTaskEnd);
    EXPECT_FALSE(pb()->triggerEle->WMark()->ActiveSelf());
    EXPECT_FALSE(Shown(quiz()->main));
}

TEST_F(DengShenTest, MissingPrefixTextsKeepTheBuiltInOnes) {
    Load();
    OpenQuiz();
    Answer(quiz()->first_buttons, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(Text(0).rfind("A. ", 0), 0u);
    EXPECT_EQ(Text(1).rfind("B. ", 0), 0u);
}

}  // namespace
