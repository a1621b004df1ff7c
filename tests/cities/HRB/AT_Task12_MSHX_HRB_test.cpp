/*
 * Checks a chain of taps over four kings, any of whom can start the task and becomes its giver.
 * From the starter the right order goes up by one and wraps from 3 to 0, and the chain ends with a
 * tap on the starter, who then holds the reward. A wrong king fails the task at once, while a king
 * already tapped, or the starter tapped too early, changes nothing. A table of tap sequences
 * covers these outcomes, and two further tests look at the taps after a failure and after the
 * reward.
 */
#include "cities/HRB/AT_Task12_MSHX_HRB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/HRB/HRBTasksBFixture.h"

namespace {

std::string King(int i) {
    return "king_" + std::to_string(i);
}

class KingsTest : public hrbtasksb::HRBTasksBTest {
protected:
    // The tap that triggers the task also picks the starter, so the king passed here decides the
    // whole order. Each call visits the city anew, which lets the table's cases run one after
    // another.
    void Start(int king, uint64_t seed = 1) {
        Visit(seed);
        task_ = Get<AT_Task12_MSHX_HRB>("task_12");
        ASSERT_TRUE(task_);
        Trigger(King(king), *task_);
    }
    AT_TriggerElement* KingAt(int i) { return task_->triggers.at(i).Get(); }
    AT_Task12_MSHX_HRB* task_ = nullptr;
};

TEST_F(KingsTest, TheChainRunsFromTheKingAfterTheStarterAndEndsBackAtTheStarter) {
    struct Case {
        const char* name;
        int start;
        std::vector<int> taps;  // after the starting tap
        enum { Running, Done, Failed } outcome;
        bool repeats = false;  // a king of the chain tapped twice
    };
    // Starting at king 2 the next right kings are 3, 0 and 1, and the closing tap is 2 again. In
    // the case from king 0 with taps 1, 0, 2, 0 the starter comes back after one and after two
    // right kings; king 3 is still missing, so the task neither ends nor fails.
    const std::vector<Case> cases = {
        {"from king 2: 3, 0, 1, then 2", 2, {3, 0, 1, 2}, Case::Done},
        {"from king 3 the order wraps", 3, {0, 1, 2, 3}, Case::Done},
        {"a tapped king again only goes on", 1, {2, 2, 3, 3, 0, 1}, Case::Done, true},
        {"the starter before the three others only replays", 0, {1, 0, 2, 0}, Case::Running},
        {"the first wrong king fails at once", 2, {0}, Case::Failed},
        {"a wrong king after a right one", 2, {3, 1}, Case::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.start);
        EXPECT_EQ(task_->triggerID, c.start);
        EXPECT_EQ(task_->triggerEle.Get(), KingAt(c.start)) << "the starter is the giver";
        EXPECT_EQ(task_->nextRightID, AT_Task12_MSHX_HRB::GetNextID(c.start));
        for (int i = 0; i < 4; ++i)
            if (i != c.start) {
                EXPECT_EQ(KingAt(i)->chatStr, task_->tianWangChats[i]) << "king " << i;
            }
        // Drops what the visit and the starting tap logged, so the repeat message checked below
        // can come only from the taps of the chain.
        log_.Clear();
        for (int k : c.taps) TapWait(King(k), k == c.start ? 3 : 0.5);
        StepSeconds(4);
        EXPECT_EQ(task_->isTaskEnd, c.outcome != Case::Running);
        EXPECT_EQ(Failed(), c.outcome == Case::Failed);
        EXPECT_EQ(log_.Contains("继续"), c.repeats);
        if (c.outcome == Case::Done) {
            EXPECT_NE(task_->GetNowChatStr().find("都找对了"), std::string::npos)
                << "the closing line";
            EXPECT_TRUE(TakeReward(King(c.start), *task_, 1, 1))
                << "the reward waits at the starter";
        }
        if (c.outcome == Case::Failed) {
            EXPECT_FALSE(TakeReward(King(c.start), *task_, 1, 1));
            EXPECT_EQ(KingAt(c.start)->chatStr, task_->taskFailChatStr);
        }
    }
}

TEST_F(KingsTest, AfterAFailureKingsOnlySpeakTheirLines) {
    Start(2);
    TapWait(King(0));
    ASSERT_TRUE(Failed());
    log_.Clear();
    for (int i = 0; i < 4; ++i) TapWait(King(i), 3);
    EXPECT_FALSE(log_.Contains("继续"));
    EXPECT_FALSE(Taken(12));
    // The failed task keeps no list of tapped kings, and the four taps above must not have added
    // to it.
    EXPECT_EQ(task_->isClickID, std::vector<int>{});
    for (int i : {0, 1, 3}) EXPECT_EQ(KingAt(i)->chatStr, task_->tianWangChats[i]) << "king " << i;
}

TEST_F(KingsTest, TakingTheSouvenirResetsTheKings) {
    Start(0);
    for (int k : {1, 2, 3}) TapWait(King(k));
    TapWait(King(0), 4);
    ASSERT_TRUE(TakeReward(King(0), *task_, 1, 1));
    log_.Clear();
    // Kings 1, 2 and 3 were all part of the finished chain. Had their taps been kept, tapping them
    // again would log the repeat message as it does in the table's repeat case.
    for (int i : {1, 2, 3}) TapWait(King(i), 3);
    EXPECT_FALSE(log_.Contains("继续")) << "the chain's taps are gone";
}

}  // namespace
