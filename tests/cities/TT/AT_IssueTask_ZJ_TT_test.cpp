// The dog chain (slot 3), played on the shipped scene: the chain dogs are
// asked in chain order; a dog further on or outside the chain fails the
// task after its line, except once the fourth dog has been asked.
#include "cities/TT/AT_IssueTask_ZJ_TT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/TT/TTVillageFixture.h"

namespace {

using Task = AT_IssueTask_ZJ_TT;
constexpr int kSlot = 3;

// Helpers for reading the chain. The test bodies set task_ themselves, and HoldsTassel and Hints
// need it set.
class TTDogChainTest : public ttvillage_test::TTVillageTest {
protected:
    static std::string Dog(int k) { return "item_3_" + std::to_string(k); }
    static std::string OtherDog(int j) { return "otherDogs_3/dog_3_" + std::to_string(j); }
    // The four lines have consecutive text numbers starting at kFirstLineText, so dog 2 speaks
    // text kFirstLineText + 2.
    std::string Line(int k) { return Text(Task::kFirstLineText + k); }
    // Each chain dog has its own sprite with the tassel, so the comparison uses the entry of the
    // same index.
    bool HoldsTassel(int k) { return task_->ItemAt(k)->ElementSprite() == task_->specialSps[k]; }
    // Collects the hint flags of the four chain dogs, so one comparison shows both that the
    // expected dog is hinted and that the others are not.
    std::vector<bool> Hints() {
        std::vector<bool> out;
        for (int k = 0; k < 4; ++k) out.push_back(task_->ItemAt(k)->isShowTipsEffect);
        return out;
    }

    Task* task_ = nullptr;
};

TEST_F(TTDogChainTest, TheChainInOrderCompletesTwoSecondsAfterTheFourthAndNothingFailsIt) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    EXPECT_TRUE(HoldsTassel(0));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false, false}));
    // Stops before the fourth dog because each pass checks that tassel and hint move to dog k + 1,
    // and dog 3 has no successor.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Tap(Dog(k));
        EXPECT_EQ(Saying(Line(k)), 1);
        EXPECT_EQ(task_->clickIndex, k + 1);
        EXPECT_FALSE(HoldsTassel(k));
        EXPECT_TRUE(HoldsTassel(k + 1)) << "the tassel moves on";
        std::vector<bool> want(4, false);
        want[k + 1] = true;
        EXPECT_EQ(Hints(), want);
        // Outlasts the bubble, so the next dog is asked with no line showing.
        StepSeconds(2.6);
        EXPECT_EQ(Saying(Line(k)), 0);
    }
    Tap(Dog(3));
    EXPECT_EQ(Saying(Line(3)), 1);
    // isOver and isTaskEnd are separate states: the first is set at the tap and stops further taps
    // from counting, the second follows 2 s later with the completion.
    EXPECT_TRUE(task_->isOver) << "the chain is over at the fourth dog";
    EXPECT_EQ(Hints(), std::vector<bool>(4, false));
    // In the 2 s before the completion no tap fails the won chain.
    StepSeconds(0.5);
    // Either kind of tap is tried during the wait: a dog outside the chain, which would normally
    // fail the task, and one already asked.
    Tap(OtherDog(0));
    Tap(Dog(1));
    StepSeconds(0.5);
    EXPECT_EQ(Saying(Text(Task::kUnknownText)), 0);
    EXPECT_FALSE(task_->isTaskEnd);
    // Together with the two half seconds this makes 2.1 s since the fourth dog, just past the
    // completion.
    StepSeconds(1.1);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_EQ(task_->nowCount, 0) << "the dogs are not counted";
    // A dog outside the chain chats again.
    StepSeconds(1);
    Tap(OtherDog(1));
    EXPECT_EQ(Saying("呜……我饿了。"), 1);
    TakeReward(kSlot);
    EXPECT_TRUE(Taken(kSlot));
}

TEST_F(TTDogChainTest, AskingADogWhileItsLineShowsOrADogAlreadyAskedChangesNothing) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    Tap(Dog(0));
    StepSeconds(0.5);
    Tap(Dog(0));
    EXPECT_EQ(Saying(Line(0)), 1) << "the second tap says nothing";
    EXPECT_EQ(task_->clickIndex, 1);
    EXPECT_TRUE(task_->itemShowChat_dic[0]);
    // Brings the time since the first tap to 2.6 s, when the line has gone and the dog's flag must
    // be cleared.
    StepSeconds(2.1);
    EXPECT_FALSE(task_->itemShowChat_dic[0]);
    Ask(Dog(1), 2.6);
    ASSERT_EQ(task_->clickIndex, 2);
    // Dog 0 lies behind the expected dog 2, so it may speak again, but clickIndex and the tassel
    // stay where they are.
    Tap(Dog(0));
    EXPECT_EQ(Saying(Line(0)), 1) << "an earlier dog repeats its line";
    EXPECT_EQ(task_->clickIndex, 2);
    EXPECT_TRUE(HoldsTassel(2));
    EXPECT_FALSE(task_->isOver);
}

TEST_F(TTDogChainTest, ADogFurtherOnOrOutsideTheChainFailsOnceItsLineHasShown) {
    struct Case {
        const char* name;
        std::string dog;
    };
    // Both wrong choices must end alike. With dog 0 asked, dog 1 is expected, so dog 2 is one too
    // far and dog_3_0 is no link at all.
    for (const Case& c : {Case{"dog 2 while dog 1 is expected", Dog(2)},
                          Case{"a dog outside the chain", OtherDog(0)}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts the task afresh, because the previous one left it failed.
        task_ = Start<Task>(kSlot);
        ASSERT_TRUE(task_);
        Ask(Dog(0), 2.6);
        Tap(c.dog);
        // The attempt is over at the tap itself, well before the pop-up, while clickIndex keeps
        // its value until the failure goes through.
        EXPECT_TRUE(task_->isOver);
        EXPECT_EQ(Saying(Text(Task::kUnknownText)), 1);
        EXPECT_EQ(task_->clickIndex, 1);
        StepSeconds(2);
        EXPECT_FALSE(Failure()->IsOpen()) << "the pop-up waits for the line";
        // The wrapper is needed because a fatal assertion inside a helper leaves only that helper.
        // Without it the loop would go on with the pop-up still up.
        ASSERT_NO_FATAL_FAILURE(CloseFailure(4, kNoRetry));
        EXPECT_EQ(Failure()->txt_reason->GetText(), "");
        EXPECT_FALSE(Again()->IsOpen()) << "no retry";
        EXPECT_TRUE(task_->IsTaskOver());
        EXPECT_EQ(task_->taskFailChatStr, Text(Task::kFailText));
        // A value of -1 means that no dog is expected. Dogs outside the chain then give their own
        // chat and no longer fail the task.
        EXPECT_EQ(task_->clickIndex, -1);
        EXPECT_EQ(Hints(), std::vector<bool>(4, false));
        StepSeconds(0.5);
        EXPECT_TRUE(GiverOf(kSlot)->WMark()->ActiveSelf());
        EXPECT_EQ(GiverOf(kSlot)->chatStr, Text(Task::kFailText));
        // The dogs outside the chain chat again; no second pop-up.
        Tap(OtherDog(1));
        EXPECT_EQ(Saying("呜……我饿了。"), 1);
        StepSeconds(3);
        EXPECT_FALSE(Failure()->IsOpen());
        EXPECT_FALSE(Taken(kSlot));
    }
}

TEST_F(TTDogChainTest, AfterATimeOutADogOutsideTheChainOnlyChats) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    Ask(Dog(0), 2.6);
    // Called directly to end the task by time without waiting for the clock.
    task_->TaskTimeOut();
    EXPECT_EQ(task_->clickIndex, -1);
    Tap(OtherDog(0));
    EXPECT_EQ(Saying("汪汪！我在看家呢。"), 1);
    EXPECT_EQ(Saying(Text(Task::kUnknownText)), 0);
    // Time enough for a line to finish and a pop-up to follow, so a failure set off by the tap
    // would be seen.
    StepSeconds(5);
    EXPECT_FALSE(Failure()->IsOpen());
}

TEST_F(TTDogChainTest, PlayedByFingerTapsFromTheGiverToTheSouvenir) {
    // Loads the scene step by step and does not use Start, so that the giver too is tapped on the
    // screen.
    Finished({});
    LoadTT();
    task_ = Get<Task>("task_3");
    ASSERT_TRUE(task_);
    ASSERT_TRUE(TapOnScreen("giver_3"));
    ASSERT_TRUE(task_->isTaskTrigger);
    StepSeconds(0.5);
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(TapOnScreen(Dog(k)));
        EXPECT_EQ(task_->clickIndex, k + 1) << k;
        // After the fourth dog this wait also covers the 2 s before completion, which is why
        // isTaskEnd can be checked straight after the loop.
        StepSeconds(2.6);
    }
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.5);
    ASSERT_TRUE(TapOnScreen("giver_3"));
    StepSeconds(0.5);
    Tap("souvenir_3");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kSlot));
}

}  // namespace
