// The riddle through the shipped scene: the young men's greeting, the girl's
// taps (riddle, choice, riddle again), the one right pick, the retry that
// reopens the choice and the young men's own lines after the end.
#include "cities/FHGZ/AT_IssueTask_DQXW_FHGZ.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/FHGZ/AT_TaskItem_DQXW_FHGZ.h"
#include "tests/cities/FHGZ/FHGZTownFixture.h"

namespace {

using T = AT_IssueTask_DQXW_FHGZ;
using Man = AT_TaskItem_DQXW_FHGZ;
const std::string kGirl = "task_1/giver_1";

std::string ManAt(int i) {
    return "task_1/item_1_" + std::to_string(i);
}
std::string PickAt(int k) {
    return "task_1/pick_1/paopao_1/pick_1_" + std::to_string(k);
}

// Shared by the plain and the parameterised riddle tests. Once the task is given and the greeting
// is through, the girl's taps drive everything: one asks the riddle, the next opens the bubble,
// and a pick inside it decides the task.
class FHGZRiddleTest : public fhgztowntest::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        task_ = Get<T>("task_1");
        ASSERT_TRUE(task_);
        for (int i = 0; i < T::kMen; ++i) {
            men_[i] = Get<Man>(ManAt(i));
            ASSERT_TRUE(men_[i]);
            // Saved before any tap, because the greeting and later the answers overwrite chatStr;
            // taken afterwards, ExpectOwnLines would compare with replaced text.
            ownLines_[i] = men_[i]->chatStr;
        }
        bubble_ = At("task_1/pick_1/paopao_1");
        ASSERT_TRUE(bubble_);
    }
    // Gives the task and lets the young men greet.
    void Ask() {
        Tap(kGirl);
        // The extra 0.1 s steps past the delay, so the greeting is already set when the chat is
        // waited for.
        StepSeconds(T::kGreetingDelay + 0.1);
        ASSERT_TRUE(WaitChat(task_));
    }
    // Waits for the girl's chat before the tap, so that each call counts as one step of the
    // sequence; the 0.35 s after it is enough for the bubble to reach full scale.
    void TapGirl() {
        ASSERT_TRUE(WaitChat(task_));
        Tap(kGirl);
        StepSeconds(0.35);
    }
    // The riddle asked, then the choice opened.
    void OpenChoice() {
        // Must follow Ask: the very first tap on the girl only gives the task, so without it these
        // two taps would stop at the riddle and the scale would still be 0.
        TapGirl();
        TapGirl();
        ASSERT_FLOAT_EQ(bubble_->LocalScale().x, 1);
    }
    // Both halves matter: the greeting changes the text and also moves the color index from 0 to
    // 1, and the end of the task has to undo both.
    void ExpectOwnLines() {
        for (int i = 0; i < T::kMen; ++i) {
            EXPECT_EQ(men_[i]->chatStr, ownLines_[i]) << i;
            EXPECT_EQ(men_[i]->ColorIndex(), 0) << i;
        }
    }

    T* task_ = nullptr;
    Man* men_[T::kMen] = {};
    std::string ownLines_[T::kMen];
    engine::Node* bubble_ = nullptr;
};

TEST_F(FHGZRiddleTest, TheMenGreetThenTheFirstTapAsksTheSecondOpensTheChoiceAndTheThirdAsksAgain) {
    Tap(kGirl);
    // 1.9 s is just short of the 2 s delay and the next 0.2 s reaches 2.1 s, so a greeting that
    // comes too early fails here and one that comes too late fails below.
    StepSeconds(1.9);
    EXPECT_NE(men_[0]->chatStr, Text(T::kGreetingTextID)) << "the greeting waits 2 s";
    StepSeconds(0.2);
    for (int i = 0; i < T::kMen; ++i) {
        EXPECT_EQ(men_[i]->chatStr, Text(T::kGreetingTextID));
        EXPECT_EQ(men_[i]->ColorIndex(), 1);
        EXPECT_TRUE(men_[i]->isShowingChat) << "each says it at once";
    }

    TapGirl();
    EXPECT_TRUE(Says(task_, T::kRiddleTextID)) << Said(task_);
    // The answers have consecutive text ids in the order of the men, so man 2 gets
    // kFirstAnswerTextID + 2.
    for (int i = 0; i < T::kMen; ++i)
        EXPECT_EQ(men_[i]->chatStr, Text(T::kFirstAnswerTextID + i)) << "the answer on a tap";
    EXPECT_FLOAT_EQ(bubble_->LocalScale().x, 0) << "the first tap asks the riddle";

    TapGirl();
    EXPECT_FLOAT_EQ(bubble_->LocalScale().x, 1);
    EXPECT_NEAR(bubble_->LocalPosition().y, 0, 1e-4);

    TapGirl();
    EXPECT_TRUE(task_->isChatAni) << "the third tap asks the riddle again";
    EXPECT_TRUE(bubble_->ActiveSelf());
    EXPECT_FLOAT_EQ(bubble_->LocalScale().x, 1);
    EXPECT_EQ(task_->nowCount, 0) << "the young men are not found like items";
}

// The pick counts from 0, so pick 2 is the third young man.
struct FHGZPickCase {
    int pick;
    bool won;
};

class FHGZRiddlePickTest : public FHGZRiddleTest,
                           public ::testing::WithParamInterface<FHGZPickCase> {};

TEST_P(FHGZRiddlePickTest, OnlyTheThirdYoungManIsRight) {
    Ask();
    OpenChoice();
    Tap(PickAt(GetParam().pick));
    StepSeconds(0.3);
    // The bubble closes after any pick, right or wrong, so this is checked before the cases part.
    EXPECT_FALSE(bubble_->ActiveSelf());
    if (GetParam().won) {
        ExpectEndedOnce(task_, true);
        EXPECT_FALSE(Success()->IsOpen()) << "no success pop-up";
        ExpectOwnLines();
        TakeReward(kGirl, "souvenir_1", 1.5);
        EXPECT_TRUE(Taken(1));
        // A won case stops here, since the failure pop-up expected below must not appear for it.
        return;
    }
    EXPECT_FALSE(task_->isTaskEnd);
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
}

INSTANTIATE_TEST_SUITE_P(Picks, FHGZRiddlePickTest,
                         ::testing::Values(FHGZPickCase{0, false}, FHGZPickCase{1, false},
                                           FHGZPickCase{2, true}));

TEST_F(FHGZRiddleTest, ARetryReopensTheChoiceAtOnce) {
    Ask();
    OpenChoice();
    Tap(PickAt(0));
    // The right pick straight after a wrong one, with no time stepped between. If it counted, the
    // task would end as won.
    Tap(PickAt(2));
    StepSeconds(0.3);
    EXPECT_FALSE(task_->isTaskEnd) << "one pick per showing";
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(true, 0.8);
    // The bubble is open again without a tap on the girl, and the next pick can win at once.
    EXPECT_TRUE(bubble_->ActiveSelf());
    EXPECT_FLOAT_EQ(bubble_->LocalScale().x, 1);
    Tap(PickAt(2));
    ExpectEndedOnce(task_, true);
}

TEST_F(FHGZRiddleTest, GivingUpFailsTheTaskAndTheMenSayTheirOwnLinesAgain) {
    Ask();
    OpenChoice();
    Tap(PickAt(1));
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(false, 0.8);
    ExpectEndedOnce(task_, false);
    ExpectOwnLines();
    Tap(ManAt(0));
    EXPECT_TRUE(men_[0]->isShowingChat) << "he still talks when tapped";
}

}  // namespace
