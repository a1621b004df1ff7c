// Shandong's folk corner on the shipped scene: the story-tellers, the pair
// swap, the riddle contest and the three requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SD/AT_IssueTask_LZZY_SD.h"
#include "cities/SD/AT_IssueTask_PD_SD.h"
#include "cities/SD/AT_IssueTask_SDQSP_SD.h"
#include "cities/SD/AT_IssueTask_SHLCB_SD.h"
#include "cities/SD/AT_TaskItem_LZZY_SD.h"
#include "cities/SD/AT_TaskItem_PD_SD.h"
#include "cities/SD/AT_TaskItem_SHLCB_SD.h"
#include "cities/SD/AT_TaskProp_SHLCB_SD.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/SD/SDSceneFixture.h"

namespace {

using sdscene::SDSceneTest;

// ---- the story-tellers (slot 3) ------------------------------------------------------

class SDTellersTest : public SDSceneTest {};

TEST_F(SDTellersTest, EachTellerSaysItsStoryAndCounts3sAfterItsOwnTap) {
    Visit();
    auto* task = Get<AT_IssueTask_LZZY_SD>(TaskPath(3));
    ASSERT_TRUE(task);
    // The line is kept from before the task is given, to show that the stories replace it only
    // then.
    const std::string before = task->ItemAt(0)->chatStr;
    EXPECT_NE(before, Text(2300)) << "the stories come with the task";
    Tap(Giver(3));
    StepSeconds(0.1);
    for (int i = 0; i < 5; ++i) {
        auto* teller = dynamic_cast<AT_TaskItem_LZZY_SD*>(task->ItemAt(i));
        ASSERT_TRUE(teller);
        EXPECT_EQ(teller->chatStr, Text(2300 + i));
        EXPECT_EQ(teller->colorIndex, 1);
    }
    ASSERT_TRUE(TapOn(Item(3, 0)));
    // The second tap comes 1 s after the first, so the two 3 s waits overlap and must run
    // separately. The first ends 3 s after its own tap and the second 1 s later, which is why the
    // count goes from 0 to 1 and then to 2.
    StepSeconds(1);
    ASSERT_TRUE(TapOn(Item(3, 1)));
    EXPECT_FALSE(BoxOn(Item(3, 0))) << "a teller takes one tap";
    const std::vector<std::string> lines = BubbleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2300)), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2301)), lines.end());
    EXPECT_EQ(task->nowCount, 0);
    StepSeconds(2.1);
    EXPECT_EQ(task->nowCount, 1);
    StepSeconds(1);
    EXPECT_EQ(task->nowCount, 2);
    // Three tellers tapped together also end together: nothing has finished the task at 2.9 s, and
    // at 3.1 s all three have counted.
    for (int i = 2; i < 5; ++i) ASSERT_TRUE(TapOn(Item(3, i))) << i;
    StepSeconds(2.9);
    EXPECT_FALSE(task->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_EQ(task->nowCount, 5);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(SDTellersTest, ATellerHeardAfterTheTaskEndedCountsForNothing) {
    auto* task = Start<AT_IssueTask_LZZY_SD>(3);
    ASSERT_TRUE(task);
    ASSERT_TRUE(TapOn(Item(3, 0)));
    // The failure falls inside the 3 s wait, so the teller's count is still pending and must be
    // dropped when it comes due.
    task->TaskManualFail();
    StepSeconds(3.5);
    EXPECT_EQ(task->nowCount, 0);
}

// ---- the pair swap (slot 4) ----------------------------------------------------------

class SDSwapTest : public SDSceneTest {
protected:
    AT_IssueTask_PD_SD* task_ = nullptr;
    void SetUp() override {
        SDSceneTest::SetUp();
        task_ = Start<AT_IssueTask_PD_SD>(4);
    }
    // Takes the item's fixed number. The person's index field is the place it holds, and that
    // changes with a swap while the item number does not.
    AT_TaskItem_PD_SD* Person(int i) const {
        return dynamic_cast<AT_TaskItem_PD_SD*>(task_->ItemAt(i));
    }
};

TEST_F(SDSwapTest, SameSexSwapsPlaceAndSideTheOtherSexIsRefusedAndTheTargetWins) {
    ASSERT_TRUE(task_);
    // Men are items 0..3, women 4..7.
    const engine::Vec3 man0 = At(Item(4, 0))->Position();
    const engine::Vec3 man1 = At(Item(4, 1))->Position();
    // The two are given different sides first; with equal sides an exchange could not be seen.
    Person(0)->chatOffset = ChatOffset::left;
    Person(1)->chatOffset = ChatOffset::right;
    ASSERT_TRUE(TapOn(Item(4, 0)));
    // The first tap only picks a person up: lastItem holds it until the next tap swaps it, refuses
    // or puts it down.
    EXPECT_EQ(task_->lastItem.Get(), Person(0));
    StepSeconds(0.6);
    EXPECT_NEAR(At(Item(4, 0))->LocalScale().x, 1.1, 1e-3);
    ASSERT_TRUE(TapOn(Item(4, 4)));  // a woman: nothing changes
    EXPECT_EQ(task_->lastItem.Get(), Person(0));
    // A refused tap leaves the woman's place as it was and the man still held, so the next tap can
    // complete his swap. Her index of 1 at item 4 shows that places do not follow item numbers.
    EXPECT_EQ(Person(4)->index, 1);
    ASSERT_TRUE(TapOn(Item(4, 1)));
    // A swap empties lastItem, so the next tap starts a new pair and does not swap with someone
    // already placed.
    EXPECT_FALSE(task_->lastItem);
    EXPECT_EQ(Person(0)->index, 1);
    EXPECT_EQ(Person(1)->index, 0);
    EXPECT_TRUE(Person(0)->isMan);
    EXPECT_NEAR(At(Item(4, 0))->Position().x, man1.x, 1e-4);
    EXPECT_NEAR(At(Item(4, 1))->Position().x, man0.x, 1e-4);
    EXPECT_EQ(Person(0)->chatOffset, ChatOffset::right);
    EXPECT_EQ(Person(1)->chatOffset, ChatOffset::left);
    StepSeconds(0.6);
    EXPECT_NEAR(At(Item(4, 0))->LocalScale().x, 1, 1e-3) << "put down again";

    // The win needs all four neighbouring pairs exchanged. With 0 and 1 done above, these two
    // leave only 6 and 7, and the task must still be open.
    for (auto [a, b] : {std::pair{2, 3}, std::pair{4, 5}}) {
        ASSERT_TRUE(TapOn(Item(4, a)));
        ASSERT_TRUE(TapOn(Item(4, b)));
    }
    EXPECT_FALSE(task_->isTaskEnd);
    ASSERT_TRUE(TapOn(Item(4, 6)));
    ASSERT_TRUE(TapOn(Item(4, 7)));
    // The arrangement is tested within the second tap, so the task ends at once without waiting
    // for the movement or the scale.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(task_->nowCount, 0) << "nobody counts as found";
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(BoxOn(Item(4, i))) << i;
}

TEST_F(SDSwapTest, TheScaleIsRelativeAndPuttingDownTestsTheArrangement) {
    ASSERT_TRUE(task_);
    ASSERT_TRUE(TapOn(Item(4, 0)));
    // After 0.2 s the growth to 1.1 is not complete. Putting down takes off the whole step all the
    // same, so the person ends a little below 1 and not back at it.
    StepSeconds(0.2);
    ASSERT_TRUE(TapOn(Item(4, 0)));  // put down mid-grow
    StepSeconds(0.6);
    const float down = At(Item(4, 0))->LocalScale().x;
    EXPECT_LT(down, 1.0f);
    EXPECT_GT(down, 0.9f);
    // The target reached by swaps, the last step a put-down: it wins then.
    for (auto [a, b] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{4, 5}, std::pair{6, 7}})
        std::swap(Person(a)->index, Person(b)->index);
    // The places were written directly, without a tap, and nothing watches them. The arrangement
    // is tested only when a person is put down or swapped, so the task notices at the second of
    // the next two taps.
    EXPECT_FALSE(task_->isTaskEnd);
    ASSERT_TRUE(TapOn(Item(4, 2)));
    ASSERT_TRUE(TapOn(Item(4, 2)));
    EXPECT_TRUE(task_->isTaskEnd);
}

// ---- the riddle contest (slot 5) ------------------------------------------------------

class SDContestTest : public SDSceneTest {
protected:
    AT_IssueTask_SDQSP_SD* task_ = nullptr;
    void SetUp() override {
        SDSceneTest::SetUp();
        task_ = Start<AT_IssueTask_SDQSP_SD>(5);
    }
    // True if even one of the four can be tapped, so an expected false means that all four are
    // closed.
    bool AnyContestantTappable() {
        for (int i = 0; i < 4; ++i)
            if (BoxOn(Item(5, i))) return true;
        return false;
    }
};

TEST_F(SDContestTest, TheContestRunsByItselfFor100sAndTheSecondContestantWins) {
    ASSERT_TRUE(task_);
    EXPECT_FLOAT_EQ(task_->chatModel->chatStrDuringTime, 10);
    EXPECT_FALSE(BoxOn(Giver(5)));
    EXPECT_FALSE(AnyContestantTappable());
    StepSeconds(10);
    // Looks for the first six bytes of the text anywhere in the chat line, so the rest of the line
    // may differ.
    EXPECT_NE(task_->chatModel->GetChatStr().find(Text(2322).substr(0, 6)), std::string::npos);
    StepSeconds(10.05);
    // Contestant 1 answers riddle 1; 5 s later contestant 2.
    std::vector<std::string> lines = BubbleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2326)), lines.end());
    StepSeconds(5);
    lines = BubbleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(2329)), lines.end());
    // The steps so far add up to 25.05 s, and this one leads to 99.85 s, just short of the end.
    // The next 0.2 s cross 100 s and open the contestants and the giver together.
    StepSeconds(74.8);
    EXPECT_FALSE(AnyContestantTappable()) << "still contesting at 99.9 s";
    EXPECT_FALSE(BoxOn(Giver(5)));
    StepSeconds(0.2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(BoxOn(Item(5, i))) << i;
    EXPECT_TRUE(BoxOn(Giver(5)));
    EXPECT_NE(task_->chatModel->GetChatStr().find(Text(2325).substr(0, 6)), std::string::npos);
    // Items count from 0, so item 1 is the second contestant.
    ASSERT_TRUE(TapOn(Item(5, 1)));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(AnyContestantTappable());
    EXPECT_FALSE(FailReported(5));
}

TEST_F(SDContestTest, AnyOtherContestantFailsAndAClosedContestAsksNothingMore) {
    ASSERT_TRUE(task_);
    // Before 100 s the contestants take no taps, so the wrong choice can only be made after the
    // full contest.
    StepSeconds(100.1);
    ASSERT_TRUE(TapOn(Item(5, 2)));
    EXPECT_TRUE(FailReported(5));
    EXPECT_FALSE(AnyContestantTappable());

    // A contest closed half-way (its slot's time ran out) stops there: no
    // more answers, no final question, and a contestant's tap (it speaks its
    // last line again, as any item of an ended task) decides nothing.
    auto* again = Start<AT_IssueTask_SDQSP_SD>(5);
    ASSERT_TRUE(again);
    StepSeconds(30);
    again->TaskTimeOut();
    // Taken after the time-out, so whatever that reported is already included and only a failure
    // caused by the two taps below would raise it.
    const int fails = FailCount(5);
    // The clock goes from 30 to 110 s, past the point where the final question would have come in
    // a contest still running.
    StepSeconds(80);
    EXPECT_EQ(again->chatModel->GetChatStr().find(Text(2325).substr(0, 6)), std::string::npos);
    Tap(Item(5, 1));
    Tap(Item(5, 2));
    EXPECT_EQ(FailCount(5), fails);
    EXPECT_FALSE(Get<AT_TaskItem>(Item(5, 3))->isShowingChat) << "no answer after the close";
}

// ---- the three requests (slot 6) ------------------------------------------------------

class SDRequestsTest : public SDSceneTest {
protected:
    AT_IssueTask_SHLCB_SD* task_ = nullptr;
    void SetUp() override {
        SDSceneTest::SetUp();
        task_ = Start<AT_IssueTask_SHLCB_SD>(6);
    }
    // Slot 6 keeps requesters and props in one item list: items 0 to 2 are the requesters and the
    // props start at 3, so prop 1 is item 4.
    static std::string Prop(int k) { return Item(6, 3 + k); }
};

// A request takes three taps: the requester, which opens its candidate props, then the right prop,
// then the requester again, which counts. Requester 1 has two candidates, props 1 and 2, and only
// 1 is right; requesters 0 and 2 take props 0 and 3.
TEST_F(SDRequestsTest, APropWaitsForItsRequesterAndTheRightOneMakesTheNextTapCount) {
    ASSERT_TRUE(task_);
    EXPECT_EQ(task_->setCount, 3);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(BoxOn(Prop(k))) << "props wait for their requester";
    ASSERT_TRUE(TapOn(Item(6, 1)));
    EXPECT_EQ(BubbleLines().back(), Text(2306));
    EXPECT_TRUE(BoxOn(Prop(1)));
    EXPECT_TRUE(BoxOn(Prop(2)));
    EXPECT_FALSE(BoxOn(Prop(0)));
    ASSERT_TRUE(TapOn(Prop(1)));
    EXPECT_FALSE(BoxOn(Prop(2))) << "the rival candidate goes";
    StepSeconds(0.4);
    // The chosen prop is hung under its requester, so it has left its own place in the scene by
    // the time the requester is tapped again.
    EXPECT_EQ(At(Prop(1))->Parent(), At(Item(6, 1) + "/main"));
    EXPECT_EQ(task_->nowCount, 0) << "the prop alone does not count";
    StepSeconds(2);
    ASSERT_TRUE(TapOn(Item(6, 1)));
    EXPECT_EQ(task_->nowCount, 1);
    for (auto [requester, prop] : {std::pair{0, 0}, std::pair{2, 3}}) {
        StepSeconds(2.5);
        ASSERT_TRUE(TapOn(Item(6, requester)));
        ASSERT_TRUE(TapOn(Prop(prop)));
        StepSeconds(0.4);
        ASSERT_TRUE(TapOn(Item(6, requester)));
    }
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(SDRequestsTest, AWrongPropFailsAndTheRequestersSpeakTheirOldLinesInStyle0) {
    ASSERT_TRUE(task_);
    // Copied while the task runs: startStr keeps what each requester said before, and the failure
    // must put it back.
    const std::string old = task_->startStr[1];
    ASSERT_FALSE(old.empty());
    ASSERT_TRUE(TapOn(Item(6, 1)));
    // Prop 2 is the rival candidate of requester 1; it is open to taps just as the right one is,
    // but choosing it fails the task.
    ASSERT_TRUE(TapOn(Prop(2)));
    EXPECT_EQ(CloseFailure(1, kNoRetry), "");
    EXPECT_TRUE(FailReported(6));
    auto* r = dynamic_cast<AT_TaskItem_SHLCB_SD*>(task_->ItemAt(1));
    EXPECT_EQ(r->chatStr, old);
    EXPECT_EQ(r->colorIndex, 0);
    // Lets the bubbles from before run out, so the line read next comes from this tap.
    StepSeconds(2.5);
    ASSERT_TRUE(TapOn(Item(6, 1)));
    EXPECT_EQ(BubbleLines().back(), old);
    EXPECT_FALSE(r->isOne) << "no requester is marked to switch the prop element on";
}

}  // namespace
