// The catch among shuffled items (slot 11), on the shipped scene: turns of
// 3 s and then 1 s in which the right duck, item 0, must be tapped once;
// five catches win, a decoy or a missed turn loses the attempt.
#include "cities/TT/AT_IssueTask_DHG_TT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cities/TT/TTFieldsFixture.h"

namespace {

using Task = AT_IssueTask_DHG_TT;

// Drives the catch by reading two fields: isClick, which is false only while a turn waits for its
// tap, and clickNum, the catches so far.
class TTCatch : public ttfields_test::TTFieldsTest {
protected:
    // Tapping the giver grants the task, and the delay before the first turn counts from that tap.
    void Start() {
        Visit();
        task_ = Get<Task>("task_11");
        ASSERT_TRUE(task_);
        Tap("giver_11");
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    static std::string Duck(int i) { return "item_11_" + std::to_string(i); }
    // Until a turn runs (its tap not yet given).
    void AwaitTurn() {
        // The limit of 4 s exceeds both the 3 s before a first turn and the 1 s between later
        // ones. After a catch isClick is true again, so this waits for the next turn and does not
        // return on the old one.
        ASSERT_TRUE(StepUntil([&] { return !task_->isClick; }, 4));
    }
    // Sorting drops which duck stands where and keeps only the set of occupied places, so two
    // shuffles of the same places compare equal.
    std::vector<std::pair<float, float>> Places() const {
        std::vector<std::pair<float, float>> out;
        for (int i = 0; i < 4; ++i) {
            const engine::Vec3 p = At(Duck(i))->LocalPosition();
            out.emplace_back(p.x, p.y);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    Task* task_ = nullptr;
};

TEST_F(TTCatch, TheFirstTurnAllowsThreeSecondsAndATapBeforeItIsNoCatch) {
    Start();
    Tap(Duck(0));
    EXPECT_EQ(task_->clickNum, 0) << "no turn runs yet";
    StepSeconds(Task::kStartDelay - 0.1);
    EXPECT_TRUE(task_->isClick) << "the first turn starts 3 s after the grant";
    StepSeconds(0.15);
    EXPECT_FALSE(task_->isClick);
    // The turn has run about 0.05 s, so this reaches 2.85 s of its 3 s. The next step passes the
    // limit at 3.15 s.
    StepSeconds(Task::kFirstTurn - 0.2);
    EXPECT_FALSE(Failure()->IsOpen());
    StepSeconds(0.3);
    CloseFailureSaying(Task::kTooLateText, Task::kAgainText);
    EXPECT_EQ(At(Duck(0))->LocalScale().x, 0) << "the ducks hide";
}

TEST_F(TTCatch, ALaterTurnAllowsOneSecondAndComesOneSecondAfterACatch) {
    Start();
    AwaitTurn();
    // A tap 2.5 s in would be too late in a later turn, so the catch also proves the longer first
    // limit.
    StepSeconds(2.5);
    Tap(Duck(0));
    EXPECT_EQ(task_->clickNum, 1);
    StepSeconds(Task::kNextTurnDelay - 0.1);
    EXPECT_TRUE(task_->isClick) << "the next turn is 1 s away";
    StepSeconds(0.15);
    EXPECT_FALSE(task_->isClick);
    // Brings the turn to about 0.85 s of its single second, and the step after it to 1.15 s.
    StepSeconds(Task::kLaterTurn - 0.2);
    EXPECT_FALSE(Failure()->IsOpen());
    StepSeconds(0.3);
    CloseFailureSaying(Task::kTooLateText, Task::kAgainText);
}

TEST_F(TTCatch, FiveCatchesCompleteAndADoubleTapIsOneCatch) {
    Start();
    // Taken before the first shuffle, as the reference for every turn.
    const auto places = Places();
    for (int turn = 1; turn <= Task::kCatches; ++turn) {
        SCOPED_TRACE(turn);
        AwaitTurn();
        EXPECT_EQ(Places(), places) << "the ducks swap places among their own";
        StepSeconds(0.3);
        Tap(Duck(0));
        // The first tap closed the turn, so this one must not raise clickNum. The check after it
        // expects exactly one catch per turn.
        Tap(Duck(0));
        EXPECT_EQ(task_->clickNum, turn);
    }
    EXPECT_TRUE(task_->isTaskEnd);
    // A sixth turn would open after 1 s and run out 1 s later, so these 3 s would show its
    // failure.
    StepSeconds(Task::kStartDelay);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_TRUE(task_->isClick) << "no turn after the fifth catch";
    StepSeconds(1);
    Tap("giver_11");
    StepSeconds(0.5);
    Tap("souvenir_11");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(11));
}

TEST_F(TTCatch, ADecoyLosesAndARetryStartsAFreshAttempt) {
    Start();
    AwaitTurn();
    Tap(Duck(0));
    AwaitTurn();
    // Item 2 is a decoy. One catch is already counted, so the retry has something to reset.
    Tap(Duck(2));
    EXPECT_TRUE(task_->isOver);
    CloseFailureSaying(Task::kWrongText, Task::kAgainText);
    AnswerAgain(true, 0.8);
    EXPECT_EQ(task_->clickNum, 0);
    AwaitTurn();
    // At 2.8 s a turn with the later limit of 1 s would have failed long ago, so the retry must
    // have restored the first turn's limit.
    StepSeconds(Task::kFirstTurn - 0.2);
    EXPECT_FALSE(Failure()->IsOpen()) << "the new attempt's first turn allows 3 s";
    Tap(Duck(0));
    EXPECT_EQ(task_->clickNum, 1);
}

TEST_F(TTCatch, GivingUpFailsTheTask) {
    Start();
    AwaitTurn();
    Tap(Duck(3));
    CloseFailureSaying(Task::kWrongText, Task::kAgainText);
    AnswerAgain(false, 0.8);
    EXPECT_TRUE(GaveUp());
    EXPECT_TRUE(task_->isTaskEnd);
    // Four seconds outlast even a first turn, so a countdown still running after giving up would
    // have opened the pop-up again.
    StepSeconds(Task::kStartDelay + 1);
    EXPECT_FALSE(Failure()->IsOpen());
}

}  // namespace
