// The market's own tasks: the sliding pieces, the chain of secrets and the
// patient ask, played in the shipped scene.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cities/YCL/AT_IssueTask_RMH_YCL.h"
#include "cities/YCL/AT_IssueTask_XMZX_YCL.h"
#include "cities/YCL/AT_IssueTask_YCQL_YCL.h"
#include "cities/YCL/AT_TaskItem_YCQL_YCL.h"
#include "engine/core/Math.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/YCL/YCLMarketFixture.h"

namespace {

// ---- the sliding pieces -------------------------------------------------------

constexpr int kSlide = 9;
constexpr int kPieces = 4;

// A piece walks ten steps to its mark, turns there, walks back to its start and turns again. The
// final place is therefore the number of taps folded into the range 0 to 10, and the cases state
// both.
struct SlideCase {
    const char* name;
    std::vector<int> taps;  // the piece of each tap, in order
    int piece0Steps;        // where piece 0 ends, in steps from its start
    bool completes;         // on the last tap, not before
};

// Runs of taps: {piece, how many times}, in order.
std::vector<int> Taps(std::initializer_list<std::pair<int, int>> runs) {
    // Each run is unrolled into single taps, so {1, 10} followed by {0, 9} becomes ten 1s and then
    // nine 0s.
    std::vector<int> taps;
    for (auto [piece, n] : runs) taps.insert(taps.end(), static_cast<size_t>(n), piece);
    return taps;
}

class YCLSlidingPiecesTest : public yclmarket::MarketTest,
                             public ::testing::WithParamInterface<SlideCase> {};

TEST_P(YCLSlidingPiecesTest, APieceTurnsOnItsMarkAndAtHomeAndTheLastOneHomeCompletes) {
    const SlideCase& c = GetParam();
    auto* task = TaskOf<AT_IssueTask_XMZX_YCL>(kSlide);
    ASSERT_TRUE(task);
    // The cases and the division by ten below are written for ten steps, so another step count in
    // the scene must stop the test here.
    ASSERT_EQ(task->moveAllCount, 10);
    // The start has to be read before the first tap, because the piece's own position changes as
    // it moves.
    const engine::Vec3 start = At(Item(kSlide, 0))->Position();
    const engine::Vec3 mark = At("mark_9_0")->Position();
    Ask(kSlide);
    for (size_t t = 0; t < c.taps.size(); ++t) {
        // The task must be open before every tap, including the last. A case that completes can
        // thus do so only on its final tap.
        ASSERT_FALSE(task->isTaskEnd) << "before tap " << t;
        Tap(Item(kSlide, c.taps[t]));
    }
    EXPECT_EQ(task->isTaskEnd, c.completes);
    const engine::Vec3 at = At(Item(kSlide, 0))->Position();
    // Steps are equal parts of the straight line from start to mark. Eleven taps go ten out and
    // one back, which leaves the piece at 9/10 of the way.
    const engine::Vec3 want = start + (mark - start) * (c.piece0Steps / 10.0f);
    EXPECT_NEAR(at.x, want.x, 1e-3);
    EXPECT_NEAR(at.y, want.y, 1e-3);
    EXPECT_EQ(task->moveNumber[0], c.piece0Steps);
    // A piece resting on its mark keeps its collider while the task is open, so it can still be
    // tapped off again. Completion switches off all four together.
    for (int i = 0; i < kPieces; ++i) EXPECT_EQ(BoxOn(Item(kSlide, i)), !c.completes) << i;
}

// Twenty-one taps are ten out, ten back and one out again, hence step 1. In the overshoot case
// piece 0 goes to 9, returns to 0 with nine more taps, and its last ten put it on the mark after
// the others.
INSTANTIATE_TEST_SUITE_P(
    YCLMarket, YCLSlidingPiecesTest,
    ::testing::Values(SlideCase{"elevenTapsLeaveItOneShortMovingBack", Taps({{0, 11}}), 9, false},
                      SlideCase{"itKeepsGoingHome", Taps({{0, 12}}), 8, false},
                      SlideCase{"atHomeItTurnsOutAgain", Taps({{0, 21}}), 1, false},
                      SlideCase{"threeOnTheirMarksAndOneShort",
                                Taps({{1, 10}, {2, 10}, {3, 10}, {0, 9}}), 9, false},
                      SlideCase{"theLastPieceOnItsMarkCompletes",
                                Taps({{1, 10}, {2, 10}, {3, 10}, {0, 10}}), 10, true},
                      // 11 out, 9 back home, then the others, then 10 out again.
                      SlideCase{"anOvershotPieceComesBackForASecondTry",
                                Taps({{0, 11}, {0, 9}, {1, 10}, {2, 10}, {3, 10}, {0, 10}}), 10,
                                true}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

// ---- the chain of secrets -----------------------------------------------------

constexpr int kChain = 10;

class YCLSecretsTest : public yclmarket::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        task_ = TaskOf<AT_IssueTask_YCQL_YCL>(kChain);
        ASSERT_TRUE(task_);
        // The persons' own lines must be saved before the ask, because granting the task already
        // replaces the first person's line with a secret.
        for (int k = 0; k < 3; ++k) own_.push_back(Person(k)->chatStr);
        Ask(kChain);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    static AT_TaskItem_YCQL_YCL* Person(int k) {
        return Get<AT_TaskItem_YCQL_YCL>(Item(kChain, k));
    }
    void TapPerson(int k) {
        Tap(Item(kChain, k));
        StepSeconds(0.2);
    }
    static std::vector<std::string> Lines() {
        return {Person(0)->chatStr, Person(1)->chatStr, Person(2)->chatStr};
    }
    static std::vector<int> Colours() {
        return {Person(0)->ColorIndex(), Person(1)->ColorIndex(), Person(2)->ColorIndex()};
    }
    static std::vector<bool> Hints() {
        return {Person(0)->isShowTipsEffect, Person(1)->isShowTipsEffect,
                Person(2)->isShowTipsEffect};
    }
    // Counts the actions hooked to a person's click, which reveals a chain step registered twice
    // even while the texts still look right.
    static size_t Actions(int k) { return Person(k)->ElementContent()->clickAction.Count(); }

    AT_IssueTask_YCQL_YCL* task_ = nullptr;
    std::vector<std::string> own_;
};

TEST_F(YCLSecretsTest, OnlyThePersonPointedAtTellsTheNextSecretAndOnlyOnce) {
    EXPECT_EQ(Lines(), (std::vector<std::string>{Text(842), own_[1], own_[2]}));
    EXPECT_EQ(Colours(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false}));

    // Both persons are tapped ahead of their turn. These taps must neither change a line nor move
    // the hint, and the early tap on the third must not count later.
    TapPerson(2);
    TapPerson(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{Text(842), own_[1], own_[2]}))
        << "out of order: their own lines";
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false}));

    // A tap on the person pointed at gives the next one a secret, a colour and the hint, so the
    // second person's line changes before that person is tapped.
    TapPerson(0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{Text(842), Text(843), own_[2]}));
    EXPECT_EQ(Colours(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Hints(), (std::vector<bool>{false, true, false}));

    TapPerson(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{Text(842), Text(843), Text(844)}));
    EXPECT_EQ(Hints(), (std::vector<bool>{false, false, true}));
    // Persons already told: the chain stays pointed at the third.
    TapPerson(0);
    TapPerson(1);
    EXPECT_EQ(Hints(), (std::vector<bool>{false, false, true}));
    // Tapping persons already told must not hook another step to the third, or one tap there would
    // advance the chain more than once.
    EXPECT_EQ(Actions(2), 2u) << "speaking, then one step";
    // Three seconds exceed the two-second delay before completion, so the task is really still
    // waiting for the third person's tap in turn.
    StepSeconds(3);
    EXPECT_FALSE(task_->IsTaskOver());
}

TEST_F(YCLSecretsTest, TheTaskCompletesTwoSecondsAfterTheThirdSecret) {
    TapPerson(0);
    TapPerson(1);
    // Tapped directly, since TapPerson would step another 0.2 s and put the first check at the
    // two-second limit itself. The checks at 1.8 s and 2.2 s enclose that limit.
    Tap(Item(kChain, 2));
    StepSeconds(1.8);
    EXPECT_FALSE(task_->isTaskEnd) << "the third secret is still being read";
    StepSeconds(0.4);
    ASSERT_TRUE(task_->isTaskEnd);
    // Completion gives all three persons back their own lines and first colour, so no secret stays
    // on display.
    EXPECT_EQ(Lines(), own_);
    EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0}));
    TakeReward(kChain, 1.5);
    EXPECT_TRUE(Taken(kChain));
}

// ---- the patient ask ----------------------------------------------------------

constexpr int kAsk = 11;

class YCLPatientAskTest : public yclmarket::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        task_ = TaskOf<AT_IssueTask_RMH_YCL>(kAsk);
        ASSERT_TRUE(task_);
    }
    // A tap on the giver once its bubble has played.
    void AskWhenFree() {
        // Taps during the bubble's animation are not counted as asks, so this waits up to five
        // seconds for it to end before tapping.
        ASSERT_TRUE(StepUntil([&] { return !task_->isChatAni; }, 5));
        Tap(Giver(kAsk));
        StepSeconds(0.1);
    }
    std::string Shown() { return task_->GetNowChatStr(); }
    // The expected answer goes through the task's own line cutting, so the comparison covers which
    // text is shown and leaves the break positions to that code. The chat model must exist by
    // then; the test asserts it after the grant.
    std::string Cut(const std::string& answer) { return task_->chatModel->StrCutLine(answer, ""); }

    AT_IssueTask_RMH_YCL* task_ = nullptr;
};

TEST_F(YCLPatientAskTest, ARefusedGrantLeavesTheGiverFreeToBeAskedAgainAtOnce) {
    // The visit gives three tasks; a fourth giver is refused.
    for (int slot : {5, 6, 7}) Ask(slot);
    Tap(Giver(kAsk));
    EXPECT_FALSE(task_->isTaskTrigger);
    // A refusal must not leave the animation flag set, because a giver marked as busy would ignore
    // the next tap. The second log entry, with no time stepped in between, confirms that it was
    // heard.
    EXPECT_FALSE(task_->isChatAni);
    EXPECT_EQ(log_.Count("背包满了稍等再来!"), 1u);
    Tap(Giver(kAsk));
    EXPECT_EQ(log_.Count("背包满了稍等再来!"), 2u) << "the second ask is not swallowed";
    EXPECT_FALSE(task_->isTaskTrigger);
}

TEST_F(YCLPatientAskTest, EachFurtherAskGetsTheNextAnswerAndTheFourthCompletes) {
    Tap(Giver(kAsk));
    ASSERT_TRUE(task_->isTaskTrigger);
    ASSERT_TRUE(task_->chatModel);
    // The tap that grants the task is not an ask, and neither is one made while the request is
    // still playing, so the count stays at 0.
    Tap(Giver(kAsk));
    EXPECT_EQ(task_->nowCickCount, 0) << "a tap while the request shows";

    for (int ask = 1; ask <= 3; ++ask) {
        SCOPED_TRACE("ask " + std::to_string(ask));
        AskWhenFree();
        EXPECT_EQ(task_->nowCickCount, ask);
        // The answers are consecutive texts: asks 1 to 3 read 834, 835 and 836, and the fourth
        // reads 837.
        EXPECT_EQ(Shown(), Cut(Text(833 + ask)));
        Tap(Giver(kAsk));  // while the answer replays
        // The extra tap falls while the answer plays and must not use up the next one; the count
        // still equals the number of the current ask.
        EXPECT_EQ(task_->nowCickCount, ask);
        EXPECT_FALSE(task_->isTaskEnd);
    }
    AskWhenFree();
    EXPECT_EQ(task_->nowCickCount, 4);
    EXPECT_EQ(Shown(), Cut(Text(837)));
    EXPECT_TRUE(task_->isTaskEnd);
    TakeReward(kAsk, 1.5);
    EXPECT_TRUE(Taken(kAsk));
}

}  // namespace
