// The cloth-shoe chain of five persons (slot 7) in the shipped scene: what
// the city's scene and texts give the chain, its delay and its reward. The
// chain's own rules are tested in tests/level/tasks.
#include "cities/BJ/AT_IssueTask_LBJBX_BJ.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskItem_Colored.h"
#include "tests/cities/BJ/BJSceneFixture.h"
#include "tests/support/level/ChainPersons.h"

namespace {

constexpr int kSlot = 7;
constexpr int kPersons = AT_IssueTask_LBJBX_BJ::kPersons;

class AT_IssueTask_LBJBX_BJTest : public bjscene::BJSceneTest {
protected:
    // A fresh visit with the chain given at its giver.
    void Start() {
        // The persons are wrapped before the giver is asked, while the grant has not yet changed
        // the first person's line, colour or actions.
        Finished({});
        LoadBJ();
        task_ = Get<AT_IssueTask_LBJBX_BJ>(TaskPath(kSlot));
        ASSERT_TRUE(task_);
        people_.emplace(*task_, kSlot);
        ASSERT_EQ(people_->Count(), static_cast<size_t>(kPersons));
        Ask(kSlot);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    void TapPeople(const std::vector<int>& order) {
        for (int k : order) {
            Tap(Item(kSlot, k));
            StepSeconds(0.2);
        }
    }

    AT_IssueTask_LBJBX_BJ* task_ = nullptr;
    std::optional<cityscene::ChainPersons> people_;
};

TEST_F(AT_IssueTask_LBJBX_BJTest, TheGrantLoadsTheShippedLinesAndArmsTheFirstPerson) {
    // A failed ASSERT inside Start leaves only Start, so this wrapper is what stops the test
    // before it uses a null task_ or an empty people_.
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<std::string> builtIn = AT_IssueTask_LBJBX_BJ().personStr;
    const std::vector<std::string>& own = people_->OwnLines();
    for (int k = 0; k < kPersons; ++k) {
        // Person k's line has the text id kFirstLineText + k, so the fifth person (k = 4) reads
        // kFirstLineText + 4.
        const std::string line = Text(AT_IssueTask_LBJBX_BJ::kFirstLineText + k);
        EXPECT_EQ(task_->personStr[k], line) << k;
        EXPECT_EQ(task_->personStr[k], builtIn[k]) << "the texts ship the built-in lines: " << k;
        EXPECT_FALSE(own[k].empty()) << "every person has a line of their own: " << k;
    }
    EXPECT_EQ(task_->setStr, own);
    // Only person 0 is armed, with colour 1 and the hint on; persons 1 to 4 stay at 0 and false.
    EXPECT_EQ(people_->Colours(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(people_->Hints(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(people_->Lines()[0], task_->personStr[0]);
    EXPECT_EQ(people_->Actions(0), 2u) << "speaking, then the chain's step";
    // The giver's bubble: cut by the bubble, at the task's own offset.
    ATTriggerChatModel* bubble = task_->chatModel.Get();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->chatOffset, task_->chatOffset);
    EXPECT_EQ(task_->GetNowChatStr(),
              bubble->StrCutLine(task_->triggerChatStr, task_->GetChatStr()));
}

TEST_F(AT_IssueTask_LBJBX_BJTest, AGiverTapTheVisitsLimitRefusesArmsNoOneAndLeavesTheTaskOffered) {
    Finished({});
    LoadBJ();
    auto* task = Get<AT_IssueTask_LBJBX_BJ>(TaskPath(kSlot));
    ASSERT_TRUE(task);
    const cityscene::ChainPersons people(*task, kSlot);
    ASSERT_EQ(people.Count(), static_cast<size_t>(kPersons));
    // The visit's three tasks go to other givers first.
    for (int slot : {11, 13, 14}) Ask(slot, 1.5);
    // The second attempt shows that a refusal leaves nothing behind: the giver can be asked again
    // and is refused with the same result.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Ask(kSlot, 3);
        EXPECT_FALSE(task->isTaskTrigger);
        EXPECT_FALSE(task->isChatAni) << "the giver is tappable again";
        EXPECT_EQ(people.Colours(), std::vector<int>(kPersons, 0));
        EXPECT_EQ(people.Hints(), std::vector<bool>(kPersons, false));
        // The single action is the person's own speaking; a grant would have added the chain's
        // step to person 0 as a second one.
        for (int k = 0; k < kPersons; ++k) EXPECT_EQ(people.Actions(k), 1u) << k;
    }
}

TEST_F(AT_IssueTask_LBJBX_BJTest, TheShopTurnsTheColoursBackAtOnceAndCompletesASecondLater) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Four persons are tapped in chain order with 0.2 s after each. The fifth is tapped apart from
    // them, because TapPeople would let time pass before the colours are read.
    TapPeople({0, 1, 2, 3});
    Tap(Item(kSlot, 4));
    EXPECT_EQ(people_->Colours(), (std::vector<int>{0, 0, 0, 0, 0})) << "at once";
    EXPECT_EQ(people_->Hints(), (std::vector<bool>(kPersons, false)));
    // The completion lies between 0.8 s and 1.2 s after the last tap: still open at the first
    // check, done after another 0.4 s.
    StepSeconds(0.8);
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.4);
    EXPECT_TRUE(task_->isTaskEnd);
    // The end also undoes the grant's changes: the persons have their own lines back, and person 0
    // falls from two actions to one.
    EXPECT_EQ(people_->Lines(), people_->OwnLines());
    for (int k = 0; k < kPersons; ++k)
        EXPECT_EQ(people_->Actions(k), 1u) << "a tap only speaks: " << k;
    // The reward waits at the giver, and the souvenir is taken by taps.
    StepSeconds(1.5);
    // The giver's tap brings out the souvenir, which must be active in the scene before it can be
    // tapped itself.
    Tap(Giver(kSlot));
    StepSeconds(0.8);
    AT_CollectElement* souvenir = task_->finishElement.Get();
    ASSERT_TRUE(souvenir && souvenir->GetNode()->ActiveInHierarchy());
    Tap(Souvenir(kSlot));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kSlot));
}

}  // namespace
