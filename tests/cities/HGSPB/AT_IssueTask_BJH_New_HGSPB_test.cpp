// The delivery chain of six persons (slot 7), played by taps on the shipped
// scene.
#include "cities/HGSPB/AT_IssueTask_BJH_New_HGSPB.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cities/HGSPB/AT_TaskItem_BJH_HGSPB.h"
#include "data/CFGMananger.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

using Task = AT_IssueTask_BJH_New_HGSPB;
constexpr int kSlot = Task::kSlot;
constexpr int kPersons = Task::kPersons;

class AT_IssueTask_BJH_New_HGSPBTest : public hgspbscene::HGSPBSceneTest {
protected:
    // A fresh visit with the chain given at its giver.
    void Start() {
        people_.clear();
        own_.clear();
        Finished({});
        LoadHGSPB();
        task_ = Get<Task>("task_7");
        ASSERT_TRUE(task_);
        for (int k = 0; k < kPersons; ++k) {
            people_.push_back(Get<AT_TaskItem_BJH_HGSPB>(Person(k)));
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
        return CFGMananger::Instance()->GetDynamicText(Task::kFirstLineText + k).text;
    }
    AT_TriggerElement* Giver() const { return Get<AT_TriggerElement>("giver_7"); }

    Task* task_ = nullptr;
    std::vector<AT_TaskItem_BJH_HGSPB*> people_;
    std::vector<std::string> own_;
};

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, TheGrantLoadsTheShippedLinesAndArmsOnlyTheFirstPerson) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<std::string> builtIn = Task().personStr;
    ASSERT_EQ(builtIn.size(), static_cast<size_t>(kPersons));
    for (int k = 0; k < kPersons; ++k) {
        EXPECT_EQ(task_->personStr[k], ChainLine(k)) << k;
        EXPECT_EQ(task_->personStr[k], builtIn[k]) << "the texts ship the built-in lines: " << k;
        EXPECT_FALSE(own_[k].empty()) << k;
    }
    EXPECT_EQ(task_->setStr, own_);
    EXPECT_EQ(Colours(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(Actions(0), 2u) << "speaking, then the chain's step";
}

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, OnlyTheReachedPersonsMoveTheChainInItsOrder) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> colours;  // who has been reached
        std::vector<bool> hints;   // who carries the hint glow
    };
    const std::vector<Case> cases = {
        {"out of turn", {1, 3, 5}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {"person 3 before person 2 is reached", {0, 1, 3}, {1, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}},
        {"five in order", {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1}},
        {"back to an earlier person", {0, 1, 2, 1}, {1, 1, 1, 1, 0, 0}, {0, 0, 1, 1, 0, 0}},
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
            EXPECT_EQ(people_[k]->chatStr, c.colours[k] ? ChainLine(k) : own_[k]) << k;
            if (c.colours[k]) {
                EXPECT_EQ(Actions(k), 2u) << "one step action: " << k;
            }
        }
    }
}

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, APersonsBubbleTakesTheChainColourAtTheirOwnOffset) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1});
    StepSeconds(4);  // the earlier bubbles have ended
    ASSERT_NE(people_[2]->chatOffset, ChatOffset::mid) << "the scene gives the edge person a side";
    Tap(Person(2));
    StepSeconds(0.1);
    std::vector<NormalChatModel*> shown;
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (!n->ActiveSelf()) return;
        if (auto* b = n->GetComponent<NormalChatModel>()) shown.push_back(b);
        for (int i = 0; i < n->ChildCount(); ++i) collect(n->GetChild(i));
    };
    ASSERT_TRUE(Level()->ChatModelMidTran());
    collect(Level()->ChatModelMidTran());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->chatOffset, people_[2]->chatOffset);
    EXPECT_EQ(people_[2]->ColorIndex(), 1) << "the chain's colour";
}

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, TheLastPersonCompletesTheTaskOneAndAHalfSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1, 2, 3, 4});
    Tap(Person(5));
    EXPECT_EQ(Colours(), std::vector<int>(kPersons, 0)) << "at once";
    EXPECT_EQ(Hints(), std::vector<bool>(kPersons, false));
    StepSeconds(1.3);
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.4);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(Lines(), own_);
    for (int k = 0; k < kPersons; ++k) EXPECT_EQ(Actions(k), 1u) << "a tap only speaks: " << k;
    StepSeconds(1.5);
    Tap("giver_7");
    StepSeconds(0.8);
    AT_CollectElement* souvenir = task_->finishElement.Get();
    ASSERT_TRUE(souvenir && souvenir->GetNode()->ActiveInHierarchy());
    Tap("souvenir_7");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kSlot));
}

TEST_F(AT_IssueTask_BJH_New_HGSPBTest, ATimeOutRestoresTheOwnLinesKeepsTheColoursAndCancelsTheEnd) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> colours;  // after the time-out
    };
    const std::vector<Case> cases = {
        {"midway", {0, 1}, {1, 1, 1, 0, 0, 0}},
        {"in the last 1.5 s", {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start());
        TapPeople(c.taps);
        task_->TaskTimeOut();
        EXPECT_EQ(Lines(), own_);
        EXPECT_EQ(Colours(), c.colours);
        StepSeconds(2.5);
        EXPECT_FALSE(Giver()->QMark()->ActiveSelf()) << "no reward for a task that timed out";
        EXPECT_TRUE(Giver()->WMark()->ActiveSelf());
        TapPeople({0, 5});
        EXPECT_EQ(Lines(), own_) << "the chain is over";
        EXPECT_FALSE(Taken(kSlot));
    }
}

}  // namespace
