// The cloth-shoe chain of five persons (slot 7), played by taps on the
// shipped scene.
#include "cities/BJ/AT_IssueTask_LBJBX_BJ.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/BJ/AT_TaskItem_LBJBX_BJ.h"
#include "data/CFGMananger.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/BJ/BJSceneFixture.h"

namespace {

constexpr int kSlot = 7;
constexpr int kPersons = AT_IssueTask_LBJBX_BJ::kPersons;

class AT_IssueTask_LBJBX_BJTest : public bjscene::BJSceneTest {
protected:
    // A fresh visit with the chain given at its giver.
    void Start() {
        people_.clear();
        own_.clear();
        Finished({});
        LoadBJ();
        task_ = Get<AT_IssueTask_LBJBX_BJ>("task_7");
        ASSERT_TRUE(task_);
        for (int k = 0; k < kPersons; ++k) {
            people_.push_back(Get<AT_TaskItem_LBJBX_BJ>(Person(k)));
            ASSERT_TRUE(people_.back()) << k;
            own_.push_back(people_.back()->chatStr);
        }
        Tap("giver_7");
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    static std::string Person(int k) { return "item_7_" + std::to_string(k); }
    void TapPeople(const std::vector<int>& order) {
        for (int k : order) {
            Tap(Person(k));
            StepSeconds(0.2);
        }
    }
    std::vector<int> Colours() const {
        std::vector<int> out;
        for (auto* p : people_) out.push_back(p->ColorIndex());
        return out;
    }
    std::vector<bool> Hints() const {
        std::vector<bool> out;
        for (auto* p : people_) out.push_back(p->isShowTipsEffect);
        return out;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (auto* p : people_) out.push_back(p->chatStr);
        return out;
    }
    size_t Actions(int k) const { return people_[k]->ElementContent()->clickAction.Count(); }
    static std::string ChainLine(int k) {
        return CFGMananger::Instance()
            ->GetDynamicText(AT_IssueTask_LBJBX_BJ::kFirstLineText + k)
            .text;
    }
    AT_TriggerElement* Giver() const { return Get<AT_TriggerElement>("giver_7"); }

    AT_IssueTask_LBJBX_BJ* task_ = nullptr;
    std::vector<AT_TaskItem_LBJBX_BJ*> people_;
    std::vector<std::string> own_;
};

TEST_F(AT_IssueTask_LBJBX_BJTest, TheGrantLoadsTheShippedLinesAndArmsTheFirstPerson) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<std::string> builtIn = AT_IssueTask_LBJBX_BJ().personStr;
    for (int k = 0; k < kPersons; ++k) {
        EXPECT_EQ(task_->personStr[k], ChainLine(k)) << k;
        EXPECT_EQ(task_->personStr[k], builtIn[k]) << "the texts ship the built-in lines: " << k;
        EXPECT_FALSE(own_[k].empty()) << "every person has a line of their own: " << k;
    }
    EXPECT_EQ(task_->setStr, own_);
    EXPECT_EQ(Colours(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(people_[0]->chatStr, ChainLine(0));
    EXPECT_EQ(Actions(0), 2u) << "speaking, then the chain's step";
    // The giver's bubble: cut by the bubble, at the task's own offset.
    ATTriggerChatModel* bubble = task_->chatModel.Get();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->chatOffset, task_->chatOffset);
    EXPECT_EQ(task_->GetNowChatStr(),
              bubble->StrCutLine(task_->triggerChatStr, task_->GetChatStr()));
}

TEST_F(AT_IssueTask_LBJBX_BJTest, OnlyTheReachedPersonsMoveTheChainAndARepeatAddsNoSecondStep) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> colours;  // who has been reached
        std::vector<bool> hints;   // who carries the hint glow
    };
    const std::vector<Case> cases = {
        {"nothing tapped", {}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"out of turn", {1, 2, 4}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"the first twice", {0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
        {"four in order", {0, 1, 2, 3}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}},
        {"back to the second", {0, 1, 2, 1}, {1, 1, 1, 1, 0}, {0, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start());
        TapPeople(c.taps);
        EXPECT_FALSE(task_->isTaskEnd);
        EXPECT_EQ(task_->nowCount, 0) << "the chain counts nothing";
        EXPECT_EQ(Colours(), c.colours);
        EXPECT_EQ(Hints(), c.hints);
        for (int k = 0; k < kPersons; ++k) {
            // Reached people speak the chain's line, the others their own.
            EXPECT_EQ(people_[k]->chatStr, c.colours[k] ? ChainLine(k) : own_[k]) << k;
            if (c.colours[k]) EXPECT_EQ(Actions(k), 2u) << "one step action: " << k;
        }
    }
}

TEST_F(AT_IssueTask_LBJBX_BJTest, AGiverTapTheVisitsLimitRefusesArmsNoOneAndLeavesTheTaskOffered) {
    Finished({});
    LoadBJ();
    auto* task = Get<AT_IssueTask_LBJBX_BJ>("task_7");
    ASSERT_TRUE(task);
    // The visit's three tasks go to other givers first.
    for (int slot : {11, 13, 14}) {
        Tap("giver_" + std::to_string(slot));
        StepSeconds(1.5);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Tap("giver_7");
        StepSeconds(3);
        EXPECT_FALSE(task->isTaskTrigger);
        EXPECT_FALSE(task->isChatAni) << "the giver is tappable again";
        for (int k = 0; k < kPersons; ++k) {
            auto* person = Get<AT_TaskItem_LBJBX_BJ>(Person(k));
            ASSERT_TRUE(person);
            EXPECT_EQ(person->ColorIndex(), 0) << k;
            EXPECT_FALSE(person->isShowTipsEffect) << k;
            EXPECT_EQ(person->ElementContent()->clickAction.Count(), 1u) << k;
        }
    }
}

TEST_F(AT_IssueTask_LBJBX_BJTest, TheShopTurnsTheColoursBackAtOnceAndCompletesASecondLater) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1, 2, 3});
    Tap(Person(4));
    EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0, 0, 0})) << "at once";
    EXPECT_EQ(Hints(), (std::vector<bool>(kPersons, false)));
    StepSeconds(0.8);
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.4);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(Lines(), own_);
    for (int k = 0; k < kPersons; ++k) EXPECT_EQ(Actions(k), 1u) << "a tap only speaks: " << k;
    // The reward waits at the giver, and the souvenir is taken by taps.
    StepSeconds(1.5);
    Tap("giver_7");
    StepSeconds(0.8);
    AT_CollectElement* souvenir = task_->finishElement.Get();
    ASSERT_TRUE(souvenir && souvenir->GetNode()->ActiveInHierarchy());
    Tap("souvenir_7");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kSlot));
}

TEST_F(AT_IssueTask_LBJBX_BJTest, ATaskThatEndsInTheShopsSecondIsNotCompletedLater) {
    for (bool giveUp : {false, true}) {
        SCOPED_TRACE(giveUp ? "given up" : "timed out");
        ASSERT_NO_FATAL_FAILURE(Start());
        TapPeople({0, 1, 2, 3, 4});
        if (giveUp)
            task_->TaskManualFail();
        else
            task_->TaskTimeOut();
        EXPECT_EQ(Lines(), own_);
        StepSeconds(2.5);
        EXPECT_FALSE(Giver()->QMark()->ActiveSelf()) << "no reward for an ended task";
        EXPECT_FALSE(Taken(kSlot));
        TapPeople({4, 0});
        EXPECT_EQ(Colours(), (std::vector<int>(kPersons, 0))) << "the chain is over";
    }
}

}  // namespace
