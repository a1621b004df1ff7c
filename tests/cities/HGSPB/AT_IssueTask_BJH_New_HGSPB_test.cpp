// The delivery chain of six persons (slot 7) in the shipped scene: what the
// city's scene and texts give the chain, its delay and its reward. The
// chain's own rules are tested in tests/level/tasks.
#include "cities/HGSPB/AT_IssueTask_BJH_New_HGSPB.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskItem_Colored.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"
#include "tests/support/level/ChainPersons.h"

namespace {

using Task = AT_IssueTask_BJH_New_HGSPB;
constexpr int kSlot = Task::kSlot;
constexpr int kPersons = Task::kPersons;

// Start holds fatal assertions, which leave only the function they stand in. The tests therefore
// wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on with a null task_ or empty people_.
class AT_IssueTask_BJH_New_HGSPBTest : public hgspbscene::HGSPBSceneTest {
protected:
    // A fresh visit with the chain given at its giver.
    void Start() {
        Finished({});
        LoadHGSPB();
        task_ = Get<Task>(TaskPath(kSlot));
        ASSERT_TRUE(task_);
        // The helper is rebuilt for the task just loaded, before the giver is asked.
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

    Task* task_ = nullptr;
    std::optional<cityscene::ChainPersons> people_;
};

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, TheGrantLoadsTheShippedLinesAndArmsOnlyTheFirstPerson) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A task built outside the scene still has its built-in lines, which gives a reference to
    // compare with the lines loaded at the grant.
    const std::vector<std::string> builtIn = Task().personStr;
    ASSERT_EQ(builtIn.size(), static_cast<size_t>(kPersons));
    for (int k = 0; k < kPersons; ++k) {
        // The text ids are consecutive, so person 2 speaks text kFirstLineText + 2.
        EXPECT_EQ(task_->personStr[k], Text(Task::kFirstLineText + k)) << k;
        EXPECT_EQ(task_->personStr[k], builtIn[k]) << "the texts ship the built-in lines: " << k;
        EXPECT_FALSE(people_->OwnLines()[k].empty()) << k;
    }
    EXPECT_EQ(task_->setStr, people_->OwnLines());
    EXPECT_EQ(people_->Colours(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(people_->Hints(), (std::vector<bool>{true, false, false, false, false, false}));
    // The second action marks the armed person. After the chain has ended each person is back to
    // one.
    EXPECT_EQ(people_->Actions(0), 2u) << "speaking, then the chain's step";
}

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, APersonsBubbleTakesTheChainColourAtTheirOwnOffset) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1});
    // Waiting here leaves a single bubble on screen, which the size check below depends on.
    StepSeconds(4);  // the earlier bubbles have ended
    AT_TaskItem_Colored* edge = people_->At(2);
    // With an edge person in the middle, the later comparison could pass even if the offset were
    // ignored.
    ASSERT_NE(edge->chatOffset, ChatOffset::mid) << "the scene gives the edge person a side";
    Tap(Item(kSlot, 2));
    StepSeconds(0.1);
    std::vector<NormalChatModel*> shown;
    // Walks the active branches only, so a bubble under a switched-off node is not collected.
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (!n->ActiveSelf()) return;
        if (auto* b = n->GetComponent<NormalChatModel>()) shown.push_back(b);
        for (int i = 0; i < n->ChildCount(); ++i) collect(n->GetChild(i));
    };
    ASSERT_TRUE(Level()->ChatModelMidTran());
    collect(Level()->ChatModelMidTran());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->chatOffset, edge->chatOffset);
    EXPECT_EQ(people_->Colours()[2], 1) << "the chain's colour";
}

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, TheLastPersonCompletesTheTaskOneAndAHalfSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1, 2, 3, 4});
    // The sixth tap is made without a wait, so the colours and hints are read before the delay has
    // run.
    Tap(Item(kSlot, 5));
    EXPECT_EQ(people_->Colours(), std::vector<int>(kPersons, 0)) << "at once";
    EXPECT_EQ(people_->Hints(), std::vector<bool>(kPersons, false));
    // The checks at 1.3 s and 1.7 s bracket the delay of 1.5 s.
    StepSeconds(1.3);
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.4);
    EXPECT_TRUE(task_->isTaskEnd);
    // When the task ends, the persons get their own lines back and lose the chain's step, so later
    // taps cannot advance it.
    EXPECT_EQ(people_->Lines(), people_->OwnLines());
    for (int k = 0; k < kPersons; ++k)
        EXPECT_EQ(people_->Actions(k), 1u) << "a tap only speaks: " << k;
    StepSeconds(1.5);
    // The reward takes two taps: the giver's brings out the souvenir, and the souvenir's own fills
    // the slot.
    Tap(Giver(kSlot));
    StepSeconds(0.8);
    AT_CollectElement* souvenir = task_->finishElement.Get();
    ASSERT_TRUE(souvenir && souvenir->GetNode()->ActiveInHierarchy());
    Tap(Souvenir(kSlot));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kSlot));
}

}  // namespace
