/*
 * Drives a three-person chain task with taps and stepped time, and checks who can move it, what
 * each person says and how it ends. Two small subclasses record the index of each step, one
 * repeating and one with Repeat::Once. Start writes the texts, loads the scene, taps the giver and
 * leaves the granted task in chain_; the tests then tap items and compare steps, colours, hints
 * and lines for all three persons. Time is part of the contract: completion comes 1.5 s or 2 s
 * after the last step, so an ending can still arrive in between.
 */
#include "level/tasks/AT_PersonChainTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_TaskItem_Colored.h"
#include "tests/level/tasks/OneGiverFixture.h"

// Three persons, texts 500..502; each tap on a reached person steps again.
class PersonChain_Test : public AT_PersonChainTask {
public:
    // Hands on the parent's described fields, so scene members such as chatOffset or personStr
    // reach the chain when the scene names this type.
    static void Describe(engine::Fields<PersonChain_Test>& f) { f.Base<AT_PersonChainTask>(); }
    PersonChain_Test()
        : AT_PersonChainTask(500, {"甲：去问乙", "乙：去问丙", "丙：找到了"}, 1.5f) {}
    std::vector<int> steps;

protected:
    void OnChainStep(int k) override { steps.push_back(k); }
};

// The same chain, each step once, completing 2 s after the last.
class PersonChainOnce_Test : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<PersonChainOnce_Test>& f) { f.Base<AT_PersonChainTask>(); }
    PersonChainOnce_Test()
        : AT_PersonChainTask(500, {"甲：去问乙", "乙：去问丙", "丙：找到了"}, 2.0f, Repeat::Once) {}
    std::vector<int> steps;

protected:
    void OnChainStep(int k) override { steps.push_back(k); }
};

// Registered by class name, because Start passes that name as a string and the scene creates the
// component from it.
QV_COMPONENT(PersonChain_Test);
QV_COMPONENT(PersonChainOnce_Test);

namespace {

namespace sb = qvtest::scene;

// What the persons say outside the chain. Its length also sets the number of items GiverTask
// builds, here three.
const std::vector<std::string> kOwn = {"我是甲", "我是乙", "我是丙"};

class PersonChainTest : public onegiver::OneGiverTest {
protected:
    // A chain of `type` with its giver tapped; text 501 is missing, so
    // person 1 keeps the built-in line.
    void Start(const std::string& type = "PersonChain_Test",
               const engine::JsonValue& fields = sb::Members({{"chatOffset", 2}})) {
        // Person k reads text 500 + k, so these two entries serve persons 0 and 2. They must be in
        // place before the giver's tap, which loads the lines.
        SetTexts({{500, "甲说：乙知道"}, {502, "丙说：给你"}});
        Load(onegiver::GiverTask(type, "AT_TaskItem_Colored", kOwn, fields));
        chain_ = dynamic_cast<AT_PersonChainTask*>(task_);
        // A failed ASSERT returns from Start alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE; without that a test would go on with a null chain_.
        ASSERT_TRUE(chain_);
        Tap(giver_);
        StepSeconds(0.5);
        ASSERT_TRUE(chain_->isTaskTrigger);
    }
    // The two recorders share no base that holds steps, so each type is tried in turn. The second
    // cast is not checked: chain_ must be one of these two types, and a third recorder needs its
    // own branch.
    std::vector<int> Steps() const {
        if (auto* t = dynamic_cast<PersonChain_Test*>(chain_)) return t->steps;
        return dynamic_cast<PersonChainOnce_Test*>(chain_)->steps;
    }
    // The 0.2 s after each tap stays far below the completion delay: after {0, 1, 2} only 0.2 s of
    // the 1.5 s has run.
    void TapPersons(const std::vector<int>& order) {
        for (int k : order) {
            Tap(Item(k));
            StepSeconds(0.2);
        }
    }
    static int Colour(int k) {
        return onegiver::OneGiverTest::Get<AT_TaskItem_Colored>("Item" + std::to_string(k))
            ->ChatColorType();
    }
    // 1 marks a person the chain has reached, 0 one it has not; the last step sets all three back
    // to 0.
    static std::vector<int> Colours() { return {Colour(0), Colour(1), Colour(2)}; }
    static std::vector<bool> Hints() {
        return {Item(0)->isShowTipsEffect, Item(1)->isShowTipsEffect, Item(2)->isShowTipsEffect};
    }
    static std::vector<std::string> Lines() {
        return {Item(0)->chatStr, Item(1)->chatStr, Item(2)->chatStr};
    }
    // Two actions mean the person speaks and steps the chain, one means it only speaks. More than
    // two would show a step bound twice.
    static size_t Actions(int k) { return Item(k)->ElementContent()->clickAction.Count(); }

    AT_PersonChainTask* chain_ = nullptr;
};

TEST_F(PersonChainTest, TheGrantLoadsTheLinesAndArmsOnlyTheFirstPerson) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(chain_->personStr,
              (std::vector<std::string>{"甲说：乙知道", "乙：去问丙", "丙说：给你"}))
        << "a missing text keeps its built-in line";
    // The persons' own lines are kept here while personStr takes over, and the same lines are back
    // once the task ends.
    EXPECT_EQ(chain_->setStr, kOwn);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"甲说：乙知道", "我是乙", "我是丙"}));
    EXPECT_EQ(Colours(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false}));
    // The third person is already in front and clickable before it is reached, so it is the
    // chain's state, not a disabled box, that makes an early tap count for nothing.
    EXPECT_EQ(Item(2)->GetNode()->LocalPosition().z, -4);
    EXPECT_TRUE(Item(2)->ElementContent()->Box2D()->Enabled());
    EXPECT_EQ(Actions(0), 2u) << "speaking, then the chain's step";
    EXPECT_EQ(chain_->nowCount, 0);
    // The giver's bubble: cut by the bubble, at the task's own offset.
    ASSERT_TRUE(chain_->chatModel);
    EXPECT_EQ(chain_->chatModel->chatOffset, ChatOffset::right);
    // The expected text goes through the same line cut as the shown one, so the check does not
    // depend on where the bubble breaks lines.
    EXPECT_EQ(chain_->GetNowChatStr(),
              chain_->chatModel->StrCutLine("请帮帮我", chain_->GetChatStr()));
}

// One authored line for three persons logs the mismatch, and entries 1 and 2 come from the
// constructor. Text 500 then replaces the authored entry 0 as well, so the result equals that of
// the full list.
TEST_F(PersonChainTest, AShortAuthoredListOfLinesIsFilledFromTheBuiltInOnes) {
    ASSERT_NO_FATAL_FAILURE(
        Start("PersonChain_Test", sb::Members({{"personStr", sb::List("甲：自己的话")}})));
    EXPECT_EQ(log_.Count("连锁人物台词数不符 成就ID:0 台词:1 人物:3"), 1u);
    EXPECT_EQ(chain_->personStr,
              (std::vector<std::string>{"甲说：乙知道", "乙：去问丙", "丙说：给你"}));
}

TEST_F(PersonChainTest, OnlyAReachedPersonMovesTheChainAndARepeatAddsNoSecondStep) {
    struct Case {
        const char* name;
        std::string type;
        std::vector<int> taps;
        std::vector<int> steps;
        std::vector<int> colours;
        std::vector<bool> hints;
    };
    const std::string again = "PersonChain_Test", once = "PersonChainOnce_Test";
    // In "back to the first", tap 0 moves the hint to person 1, tap 1 moves it to person 2, and
    // the second tap on 0 steps again and lights person 1 once more: {false, true, true}. With
    // Repeat::Once that second tap is ignored, so only person 2 keeps a hint.
    const std::vector<Case> cases = {
        {"persons not reached", again, {1, 2, 1}, {}, {1, 0, 0}, {true, false, false}},
        {"the first, then the third", again, {0, 2}, {0}, {1, 1, 0}, {false, true, false}},
        {"the first again", again, {0, 0}, {0, 0}, {1, 1, 0}, {false, true, false}},
        {"back to the first", again, {0, 1, 0}, {0, 1, 0}, {1, 1, 1}, {false, true, true}},
        {"each step once", once, {0, 0, 1, 0, 1}, {0, 1}, {1, 1, 1}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads a new scene, so the recorded steps start empty.
        ASSERT_NO_FATAL_FAILURE(Start(c.type));
        TapPersons(c.taps);
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(Colours(), c.colours);
        EXPECT_EQ(Hints(), c.hints);
        for (int k = 0; k < 3; ++k) {
            const bool reached = c.colours[k] == 1;
            // A reached person keeps its chain line even after the chain has moved on; the others
            // still say their own.
            EXPECT_EQ(Item(k)->chatStr, reached ? chain_->personStr[k] : kOwn[k]) << k;
            if (reached) EXPECT_EQ(Actions(k), 2u) << "speaking, then one step: " << k;
        }
        EXPECT_FALSE(chain_->IsTaskOver());
    }
}

TEST_F(PersonChainTest, TheLastPersonClearsTheMarksAndTheTaskCompletesAfterTheDelay) {
    struct Case {
        std::string type;
        double delay;
    };
    for (const Case& c : {Case{"PersonChain_Test", 1.5}, Case{"PersonChainOnce_Test", 2.0}}) {
        SCOPED_TRACE(c.type);
        ASSERT_NO_FATAL_FAILURE(Start(c.type));
        TapPersons({0, 1});
        // Tapped directly and not through TapPersons, so no time passes before the marks are read.
        Tap(Item(2));
        EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0})) << "at once";
        EXPECT_EQ(Hints(), (std::vector<bool>{false, false, false}));
        Tap(Item(2));  // after the last step the chain is over
        Tap(Item(1));
        EXPECT_EQ(Steps(), (std::vector<int>{0, 1, 2}));
        // Brackets the delay: for 1.5 s the first check is at 1.3 s and the second at 1.7 s.
        StepSeconds(c.delay - 0.2);
        EXPECT_FALSE(chain_->isTaskEnd);
        StepSeconds(0.4);
        EXPECT_TRUE(chain_->isTaskEnd);
        EXPECT_EQ(log_.Count("任务已结束，忽略完成"), 0u) << "one completion";
        EXPECT_EQ(Lines(), kOwn);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Actions(k), 1u) << "a tap only speaks";
        StepSeconds(0.5);
        EXPECT_TRUE(giver_->QMark()->ActiveSelf()) << "the reward waits at the giver";
    }
}

TEST_F(PersonChainTest, ATaskThatEndsDuringTheDelayIsNotCompletedLater) {
    struct Case {
        const char* name;
        bool giveUp;
        bool offerAgain;  // the task is offered again before the delay is over
    };
    const std::vector<Case> cases = {
        {"timed out", false, false},
        {"given up", true, false},
        {"timed out and offered again", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start());
        TapPersons({0, 1, 2});
        if (c.giveUp)
            chain_->TaskManualFail();
        else
            chain_->TaskTimeOut();
        EXPECT_EQ(Lines(), kOwn);
        EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0})) << "the last step cleared them";
        // Offering the task again opens a new run while the old completion is still pending; that
        // completion must not finish the new run.
        if (c.offerAgain) chain_->InitTask();
        // Runs well past the 1.5 s delay, so a completion still pending would show up here.
        StepSeconds(2.5);
        EXPECT_EQ(chain_->IsTaskOver(), !c.offerAgain);
        EXPECT_FALSE(giver_->QMark()->ActiveSelf()) << "no reward for an ended task";
        if (!c.giveUp && !c.offerAgain) EXPECT_TRUE(giver_->WMark()->ActiveSelf());
        EXPECT_EQ(log_.Count("任务已结束，忽略完成"), 0u);
        // The task offered again is open, so the checks for a finished chain below do not apply to
        // it.
        if (c.offerAgain) continue;
        TapPersons({2, 0});
        EXPECT_EQ(Lines(), kOwn) << "the chain is over";
        EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0}));
    }
}

// Only the last step clears the colours. A time-out after step 0 restores the lines and removes
// the hints, but leaves {1, 1, 0} as it was.
TEST_F(PersonChainTest, ATimeOutMidwayGivesTheOwnLinesBackAndKeepsTheColours) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPersons({0});
    chain_->TaskTimeOut();
    EXPECT_EQ(Lines(), kOwn);
    EXPECT_EQ(Colours(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Hints(), (std::vector<bool>{false, false, false}));
    // Person 1 had been reached, yet its tap adds no step once the task has ended.
    TapPersons({1});
    EXPECT_EQ(Steps(), (std::vector<int>{0}));
}

}  // namespace
