/*
 * Plays the shoe chain of slot 2, in which four people must be tapped in order after the giver
 * starts it. Start loads a fresh visit and notes each person's own line, and the tests then tap
 * people and compare colour, spoken line and hint glow. A tap on a reached person reaches the next
 * one, and the tap on the fourth ends the task. People are numbered 0 to 3 in chain order
 * throughout.
 */
#include "cities/LJS/AT_IssueTask_HH_LJS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/LJS/AT_TaskItem_HH_LJS.h"
#include "data/CFGMananger.h"
#include "tests/cities/LJS/LJSSceneFixture.h"

namespace {

using ljsscene::LJSSceneTest;

class AT_IssueTask_HH_LJSTest : public LJSSceneTest {
protected:
    // A fresh visit with the shoe chain started at its giver.
    void Start() {
        // Start runs once per case on the same fixture object; without clearing, people_[k] would
        // still point at the people of the earlier visit.
        people_.clear();
        own_.clear();
        Finished({});
        LoadLJS();
        task_ = Get<AT_IssueTask_HH_LJS>("task_2");
        ASSERT_TRUE(task_);
        for (int k = 0; k < 4; ++k) {
            people_.push_back(Get<AT_TaskItem_HH_LJS>("item_2_" + std::to_string(k)));
            ASSERT_TRUE(people_.back());
            // The own lines are noted before the giver is tapped, because the trigger already
            // gives the first person the chain's line.
            own_.push_back(people_.back()->chatStr);
        }
        Tap("giver_2");
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    void TapPeople(const std::vector<int>& order) {
        for (int k : order) {
            Tap("item_2_" + std::to_string(k));
            StepSeconds(0.3);
        }
    }
    // Which people the chain has reached: their bubbles are highlighted.
    std::vector<int> Colours() const {
        std::vector<int> out;
        for (auto* p : people_) out.push_back(p->ColorIndex());
        return out;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (auto* p : people_) out.push_back(p->chatStr);
        return out;
    }
    // The chain's texts have consecutive ids, so person k speaks the text kFirstLineText + k.
    static std::string ChainLine(int k) {
        return CFGMananger::Instance()
            ->GetDynamicText(AT_IssueTask_HH_LJS::kFirstLineText + k)
            .text;
    }

    AT_IssueTask_HH_LJS* task_ = nullptr;
    std::vector<AT_TaskItem_HH_LJS*> people_;
    std::vector<std::string> own_;
};

TEST_F(AT_IssueTask_HH_LJSTest, ThePeopleMoveTheChainOnlyInItsOrder) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> colours;  // who has been reached
        std::vector<bool> hints;   // who carries the hint glow
    };
    // Colours run one person ahead of the taps: {0, 1, 2} colours all four, yet the task stays
    // open until the fourth is tapped. The glow moves from the tapped person to the next, which is
    // why tapping 0 again after 1 lights person 1 once more while 2 still glows.
    const std::vector<Case> cases = {
        {"nothing tapped", {}, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"the second before the first", {1, 2, 3}, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"first then third", {0, 2}, {1, 1, 0, 0}, {0, 1, 0, 0}},
        {"three in order", {0, 1, 2}, {1, 1, 1, 1}, {0, 0, 0, 1}},
        {"an earlier one again", {0, 1, 0}, {1, 1, 1, 0}, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed ASSERT inside Start returns from Start alone; this wrapper ends the test as
        // well, before people_ is indexed.
        ASSERT_NO_FATAL_FAILURE(Start());
        TapPeople(c.taps);
        EXPECT_FALSE(task_->isTaskEnd);
        EXPECT_EQ(Colours(), c.colours);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(people_[k]->isShowTipsEffect, c.hints[k]) << k;
            // Reached people speak the chain's line, the others their own.
            EXPECT_EQ(people_[k]->chatStr, c.colours[k] ? ChainLine(k) : own_[k]) << k;
        }
    }
}

TEST_F(AT_IssueTask_HH_LJSTest, TheFourthHandsTheShoeOverAndEveryoneSpeaksAsBefore) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1, 2, 3});
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Lines(), own_);
    // Tapping the last and the first person again must not restart a finished chain.
    TapPeople({3, 0});
    EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0, 0})) << "the chain is over";
}

TEST_F(AT_IssueTask_HH_LJSTest, ATimeOutMidwayGivesTheOwnLinesBackAndKeepsTheColours) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapPeople({0, 1});
    // Two taps have reached persons 0 to 2. Unlike a completed chain, which resets the colours to
    // 0, the time-out restores the lines but leaves those three highlighted.
    task_->TaskTimeOut();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(Lines(), own_);
    EXPECT_EQ(Colours(), (std::vector<int>{1, 1, 1, 0}));
}

}  // namespace
