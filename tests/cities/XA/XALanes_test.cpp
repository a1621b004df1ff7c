// The Xi'an tasks played in the scene and in the duel's frame: the duel,
// the rhyme, the luck draw, the ingredients' request, the bowl and the
// mountain.
#include <gtest/gtest.h>

#include <string>

#include "cities/XA/AT_Task10_MMSLP_XA.h"
#include "cities/XA/AT_Task14_NJJ_XA.h"
#include "cities/XA/AT_Task4_FSMYZ_XA.h"
#include "cities/XA/AT_Task5_JYZJ_Ani_XA.h"
#include "cities/XA/AT_Task5_JYZJ_XA.h"
#include "cities/XA/AT_Task6_SGZB_XA.h"
#include "cities/XA/Game4_JYZJ_XA.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "level/StrCutLine.h"
#include "tests/cities/XA/XASceneFixture.h"

namespace {

using xascene::XASceneTest;

// ---- the duel --------------------------------------------------------------------------

const std::string kDuel = "Game4_JYZJ_XA";

// Each test starts with the duel panel open and its task triggered. The order matters: the giver
// sits inside the panel, so the arena has to be tapped and the panel shown before the giver can be
// asked.
class XADuel : public XASceneTest {
protected:
    void SetUp() override {
        XASceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Task5_JYZJ_XA>(5);
        panel_ = PanelOf<Game4_JYZJ_XA>(kDuel);
        ASSERT_TRUE(task_ && panel_);
        Tap("XA_Arena");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kDuel));
        Ask(Giver(), 0.1);
        ASSERT_TRUE(task_->isTaskTrigger);
        EXPECT_FALSE(BoxOn(Giver()) && Get<ElementContent>(Giver() + "/main/content")->isOpenClick)
            << "the giver takes no taps during the duel";
    }
    static std::string Giver() { return PanelPath(kDuel) + "/main/giver_5"; }
    // Waits for the answers, then answers `index`.
    bool Answer(int index) {
        // The wait comes first because a tap is only taken while isCanClickQiPao is set. If the
        // flag does not come within 6 s, the && skips the press and the result is false, so the
        // caller's ASSERT_TRUE stops the test.
        return StepUntil([&] { return task_->isCanClickQiPao; }, 6) &&
               PressIn(kDuel, "answers/answer_" + std::to_string(index));
    }
    AT_Task5_JYZJ_Ani_XA* Fighter(int i) { return task_->fighter.at(i).Get(); }

    AT_Task5_JYZJ_XA* task_ = nullptr;
    Game4_JYZJ_XA* panel_ = nullptr;
};

// The answers are read from the task's own rightSkillIndex, so the test follows the task's data.
// One right answer is worth one turn: nowTurn goes 1, 2, 3, 4, and the fourth ends the task. The
// panel then stays locked through isCanClose until the souvenir is taken.
TEST_F(XADuel, TheRightSkillsFellTheFourOpponentsAndThePanelWaitsForTheSouvenir) {
    StepSeconds(3.1);
    EXPECT_EQ(Fighter(0)->chatStr, Text(2811)) << "the first opponent announces its skill";
    EXPECT_EQ(Fighter(0)->GetNode()->LocalPosition(), task_->trans_FighterPos->LocalPosition());
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(Answer(task_->rightSkillIndex[static_cast<size_t>(turn)]));
        PressIn(kDuel, "answers/answer_0");  // a second tap during the blow does nothing
        EXPECT_FALSE(task_->isCanClickQiPao);
        StepSeconds(2.1);
        EXPECT_EQ(task_->nowTurn, turn + 1);
    }
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(panel_->isCanClose);
    // The press itself lands, but the panel answers it with a tip instead of closing. The tip and
    // the still visible panel together prove the refusal.
    ASSERT_TRUE(PressIn(kDuel, "btn_Close"));
    StepSeconds(1.2);
    EXPECT_EQ(TipsMgr::Instance()->GetTipsFc()->content->GetText(), Text(2824));
    EXPECT_TRUE(PanelShown(kDuel));
    ASSERT_TRUE(TakeReward(Giver(), *task_));
    EXPECT_TRUE(panel_->isCanClose);
    ASSERT_TRUE(PressIn(kDuel, "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kDuel));
}

// Answers 1 and 2 are right for opponents 0 and 1, so the loss comes in the third turn with two
// opponents already beaten. That makes the retry prove something: it has to restore the beaten
// ones as well as reset nowTurn.
TEST_F(XADuel, AWrongSkillLosesAndTheRetryBringsEveryOpponentBack) {
    // Read before the first opponent has finished stepping up, so it can serve as the place the
    // retry must put it back to.
    const engine::Vec3 home = Fighter(0)->GetNode()->LocalPosition();
    ASSERT_TRUE(Answer(1));
    StepSeconds(4.1);
    ASSERT_TRUE(Answer(2));
    StepSeconds(4.1);
    ASSERT_TRUE(Answer(1));  // opponent 2 wants answer 0
    CloseFailureSaying(AT_Task5_JYZJ_XA::kFailText, AT_Task5_JYZJ_XA::kAgainText, 3);
    AnswerAgain(true, 0.5);
    EXPECT_EQ(task_->nowTurn, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Fighter(i)->GetNode()->ActiveSelf()) << i;
    EXPECT_EQ(Fighter(0)->GetNode()->LocalPosition(), home);
    StepSeconds(3.1);
    EXPECT_EQ(Fighter(0)->GetNode()->LocalPosition(), task_->trans_FighterPos->LocalPosition());
    EXPECT_TRUE(task_->isCanClickQiPao);
}

// ---- the rhyme --------------------------------------------------------------------------

class XARhyme : public XASceneTest {
protected:
    void SetUp() override {
        XASceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Task4_FSMYZ_XA>(4);
        ASSERT_TRUE(task_);
        EXPECT_FALSE(ShownAt("XA_Bubble_0")) << "the bubbles hide until the request";
        Ask(4, 0.5);
    }
    void Mark(int b) { ASSERT_TRUE(TapOn("XA_Bubble_" + std::to_string(b))) << b; }

    AT_Task4_FSMYZ_XA* task_ = nullptr;
};

// Marks toggle, and the verdict falls when three stand at once. Here 0 and 1 are marked, 1 is
// released and 2 is added, which leaves two marks and no verdict. Marking 1 again makes the set 0,
// 1, 2 and wins, so the order of marking does not matter.
TEST_F(XARhyme, TheThreeRightBubblesWinWhereverTheyStandAndAMarkCanBeTakenBack) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Get<ChatElement>(Item(4, i))->chatStr, Text(2802 + i));
    Mark(0);
    Mark(1);
    Mark(1);  // taken back
    Mark(2);
    EXPECT_FALSE(task_->isGameOver);
    Mark(1);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(4));
    EXPECT_EQ(Get<ChatElement>(Item(4, 0))->chatStr, "我是张先生。") << "their own lines again";
}

// Two right bubbles and one wrong one are enough to lose; there is no partial credit. The bubbles
// are hidden within 0.4 s, bubble 2 included although it was never marked.
TEST_F(XARhyme, AnyOtherThreeFailAndNoFurtherMarkCounts) {
    Mark(0);
    Mark(1);
    Mark(3);
    EXPECT_TRUE(task_->isGameOver);
    EXPECT_TRUE(FailReported(4));
    StepSeconds(0.4);
    EXPECT_FALSE(ShownAt("XA_Bubble_2"));
}

// ---- the draw, the ingredients, the bowl and the mountain -------------------------------

class XAFinds : public XASceneTest {};

TEST_F(XAFinds, TheDrawShowsAfterTheRequestAndItsBallDecidesTheTask) {
    Visit();
    auto* task = TaskAt<AT_Task6_SGZB_XA>(6);
    ASSERT_TRUE(task);
    EXPECT_FALSE(ShownAt("XA_Draw"));
    Ask(6, 0.5);
    ASSERT_TRUE(TapOn("XA_Draw"));
    EXPECT_FALSE(ShownAt("XA_Draw")) << "one draw";
    // The ball is already drawn when the tap returns, well before it is shown, so the test can
    // read it here and work out the expected outcome.
    const int ball = task->ranCount;
    EXPECT_GE(ball, 0);
    EXPECT_LT(ball, 5);
    StepSeconds(3.6);
    EXPECT_TRUE(ShownAt("XA_Ball_" + std::to_string(ball)));
    EXPECT_FALSE(task->isTaskEnd);
    StepSeconds(1);
    EXPECT_TRUE(task->isTaskEnd);
    // Ball 0 is the only winning one of the five. A draw of 3, for example, must be reported as a
    // failure, while a draw of 0 must not, so the check holds whatever the draw was.
    EXPECT_EQ(FailReported(6), ball != 0);
}

TEST_F(XAFinds, EachIngredientRaisesOnlyItsOwnCountInARequestCutIntoLinesOfEight) {
    Visit();
    auto* task = TaskAt<AT_Task14_NJJ_XA>(14);
    ASSERT_TRUE(task);
    auto request = [&](int a, int b, int c, int d) {
        // Each count is written as "0/1" or "1/1" with its colour markup, and the whole request is
        // cut into lines afterwards. Tapping item 2 must therefore change only the third count,
        // giving request(0, 0, 1, 0).
        auto n = [](int v) { return PXUtils::AddRichColor(std::to_string(v) + "/1", "8C1111"); };
        return StrCutLine(
            Text(2818) + n(a) + Text(2819) + n(b) + Text(2820) + n(c) + Text(2821) + n(d), 8);
    };
    Ask(14, 0.5);
    EXPECT_EQ(task->triggerChatStr, request(0, 0, 0, 0));
    ASSERT_TRUE(TapOn(Item(14, 2)));
    EXPECT_EQ(task->triggerChatStr, request(0, 0, 1, 0));
    StepSeconds(3);
    Ask(14, 0.3);  // a replay shows the counts as they stand
    EXPECT_NE(task->GetNowChatStr().find("1/1"), std::string::npos);
}

// wanCount is the index of the bowl sprite on show, one less than the number of finds. It starts
// at -1 with no sprite; the three finds take it to 0, 1 and 2, and the last of them completes the
// task.
TEST_F(XAFinds, TheBowlFillsAStageAFindAndTheMountainStandsAlone) {
    Visit();
    auto* bowl = TaskAt<AT_Task10_MMSLP_XA>(10);
    ASSERT_TRUE(bowl);
    EXPECT_EQ(bowl->wanCount, -1);
    EXPECT_FALSE(bowl->wan->sprite);
    EXPECT_FALSE(ShownAt("XA_SanShengMu"));
    EXPECT_TRUE(ShownAt("XA_Mountain"));
    Ask(10, 0.5);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapOn(Item(10, i)));
        EXPECT_EQ(bowl->wanCount, i);
        EXPECT_EQ(bowl->wan->sprite, bowl->sprite_wan[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(bowl->isTaskEnd);
}

}  // namespace
