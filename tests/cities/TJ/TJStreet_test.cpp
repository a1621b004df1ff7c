// Tianjin's street on the shipped scene: the visit counter and the leaflets
// it gates (slot 5), the escort's walk (slot 1) and the masks (slot 6).
#include <gtest/gtest.h>

#include <string>

#include "cities/TJ/AT_IssueTask_CBMZ_TJ.h"
#include "cities/TJ/AT_IssueTask_FZ_TJ.h"
#include "cities/TJ/AT_IssueTask_JSP_TJ.h"
#include "cities/TJ/AT_TaskItem_JSP_TJ.h"
#include "cities/TJ/LevelSceneMananger_TJ.h"
#include "tests/cities/TJ/TJSceneFixture.h"

namespace {

using tjscene::TJSceneTest;
constexpr int kLeaflets = 5;
constexpr int kEscort = 1;
constexpr int kMasks = 6;

class TJVisitCounterTest : public TJSceneTest {};

// The leaflet slot's set-up counts each visit once, from the record read at
// load, keeping the record's other members; odd counts turn the leaflet
// people into talkers.
TEST_F(TJVisitCounterTest, EachLoadCountsOnceAndOddCountsOfferNoLeaflets) {
    // record is what the save holds before the visit and stored what it must hold after it.
    // offered follows the new count, not the old one: a stored 1 becomes 2, which is even, so the
    // leaflets are offered.
    struct Case {
        const char* name;
        std::string record;
        std::string stored;
        bool offered;
    };
    // A count that is absent or cannot be read is taken as 0 and becomes 1. The comparison is on
    // the exact text, so the order of the members and the quotes around the number matter too.
    const Case cases[] = {
        {"a fresh save", "", R"({"playTimes":"1"})", false},
        {"one visit counted", R"({"playTimes":"1"})", R"({"playTimes":"2"})", true},
        {"other members kept", R"({"other":"x","playTimes":"3"})",
         R"({"other":"x","playTimes":"4"})", true},
        {"other members, no count", R"({"other":"x"})", R"({"other":"x","playTimes":"1"})", false},
        {"a count that is no number", R"({"playTimes":"abc"})", R"({"playTimes":"1"})", false},
        {"a record that is no object", "oops", R"({"playTimes":"1"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit({}, c.record);
        EXPECT_EQ(Record(), c.stored);
        auto* task = Get<AT_IssueTask_JSP_TJ>(TaskPath(kLeaflets));
        ASSERT_TRUE(task);
        EXPECT_EQ(ShownAt("jsp_stack"), c.offered);
        Tap(Giver(kLeaflets));
        StepSeconds(0.1);
        EXPECT_EQ(task->isTaskTrigger, c.offered);
        // On an odd count the taps still get an answer, but it is a plain line: 2014 from the
        // giver and 2012 from person 1, and no task starts.
        if (!c.offered) {
            EXPECT_EQ(Saying(Text(2014)), 1) << "the giver only talks";
            Tap(Item(kLeaflets, 1));
            StepSeconds(0.1);
            EXPECT_EQ(Saying(Text(2012)), 1);
        }
    }
}

TEST_F(TJVisitCounterTest, TheNextVisitReadsTheCountTheLastOneStored) {
    Visit();
    EXPECT_EQ(Record(), R"({"playTimes":"1"})");
    auto* level = Get<LevelSceneMananger_TJ>("LevelMgr");
    ASSERT_TRUE(level);
    // GetData gives the value read at load. The save was empty then, so it stays -1 although the
    // record already says 1.
    EXPECT_EQ(level->GetData(), -1) << "this visit's own count is not seen";
    // This load goes on from the stored record: 1 becomes 2, an even count, so the giver now gives
    // the task.
    LoadShipped();
    EXPECT_EQ(Record(), R"({"playTimes":"2"})");
    ASSERT_TRUE(Get<AT_IssueTask_JSP_TJ>(TaskPath(kLeaflets)));
    Tap(Giver(kLeaflets));
    EXPECT_TRUE(Get<AT_IssueTask_JSP_TJ>(TaskPath(kLeaflets))->isTaskTrigger);
}

TEST_F(TJVisitCounterTest, AFinishedLeafletSlotChangesNothingButTheCount) {
    // The count goes from 2 to 3. An odd count would normally hide the stack and turn the people
    // into talkers, but a finished slot keeps both as they are.
    Visit({kLeaflets}, R"({"playTimes":"2"})");
    EXPECT_EQ(Record(), R"({"playTimes":"3"})");
    EXPECT_TRUE(ShownAt("jsp_stack"));
    Tap(Item(kLeaflets, 0));
    StepSeconds(0.1);
    EXPECT_EQ(Saying(Text(2011)), 0) << "the people keep their own lines";
}

class TJLeafletTest : public TJSceneTest {
protected:
    AT_TaskItem_JSP_TJ* Person(int k) { return Get<AT_TaskItem_JSP_TJ>(Item(kLeaflets, k)); }
    // The first bubble stands for the person's whole set. Open is judged by its scale and not by
    // whether the node is active; a missing node reads as closed.
    bool BubblesOpen(int k) {
        engine::Node* b = At(Item(kLeaflets, k) + "/jsp_" + std::to_string(k) + "_0");
        return b && b->LocalScale().x > 0.4f;
    }
    // A person's bubbles opened and one picked, each after its motion.
    void Pick(int k, int choice) {
        Tap(Item(kLeaflets, k));
        StepSeconds(0.4);
        // TapBox reports a bubble that is closed or has its box off, so a pick that cannot be made
        // fails here with the person and the choice named.
        ASSERT_TRUE(
            TapBox(Item(kLeaflets, k) + "/jsp_" + std::to_string(k) + "_" + std::to_string(choice)))
            << "bubble " << k << "/" << choice;
        StepSeconds(0.4);
    }
};

TEST_F(TJLeafletTest, ThreeRightPicksWinAndAnAnsweredPersonOnlyTalks) {
    auto* task = Start<AT_IssueTask_JSP_TJ>(kLeaflets);
    ASSERT_TRUE(task);
    // The right choices are 0 for person 0 and 2 for persons 1 and 2, in this test and the next.
    Pick(0, 0);
    EXPECT_EQ(task->rightTimes, 1);
    EXPECT_FALSE(BubblesOpen(0));
    Tap(Item(kLeaflets, 0));
    StepSeconds(0.4);
    EXPECT_FALSE(BubblesOpen(0)) << "an answered person shows its line instead";
    EXPECT_EQ(Saying(Person(0)->startChat), 1);
    Pick(1, 2);
    Pick(2, 2);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kLeaflets);
    EXPECT_TRUE(Taken(kLeaflets));
}

TEST_F(TJLeafletTest, AWrongPickOffersARetryThatReArmsAllThree) {
    auto* task = Start<AT_IssueTask_JSP_TJ>(kLeaflets);
    ASSERT_TRUE(task);
    Pick(0, 0);
    Pick(1, 2);
    // The wrong pick comes third, after two right ones, so the retry has to take rightTimes from 2
    // back to 0 and let persons 0 and 1 be asked again.
    Pick(2, 0);
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2042, 2041));
    AnswerAgain(true);
    EXPECT_EQ(task->rightTimes, 0);
    Tap(Item(kLeaflets, 0));
    StepSeconds(0.4);
    EXPECT_TRUE(BubblesOpen(0)) << "the person answered before asks again";
    StepSeconds(0.4);
    // Person 0's set was opened above and never answered when person 1's wrong pick fails the
    // task. The last check therefore covers a set other than the one picked from.
    Pick(1, 1);
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2042, 2041));
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kLeaflets));
    EXPECT_FALSE(BubblesOpen(0)) << "the give-up closes every open set";
}

class TJEscortTest : public TJSceneTest {
protected:
    engine::Vec3 GiverAt() { return At(Giver(kEscort))->Position(); }
    engine::Vec3 Waypoint(int k) {
        return At("fz_waypoints/fz_wp_" + std::to_string(k))->Position();
    }
    // Compares x and y only, each within 0.05; a difference in depth does not count.
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f;
    }
};

TEST_F(TJEscortTest, FourRequestsThenTheRestAndTheLastWalkComplete) {
    auto* task = Start<AT_IssueTask_FZ_TJ>(kEscort);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->triggerChatStr, Text(2004));
    // The tap itself may land or be refused; the check fails only if it landed and was also
    // counted. The line below then pins the count at 0.
    EXPECT_FALSE(TapOn(Item(kEscort, 1)) && task->nowCount > 0) << "the goods wait for their round";
    EXPECT_EQ(task->nowCount, 0);
    StepSeconds(2);
    ASSERT_TRUE(TapOn(Item(kEscort, 0)));
    EXPECT_FALSE(BoxOn(Giver(kEscort))) << "no taps while it walks";
    // The giver is the figure that walks. Its first walk ends at waypoint 0, where it asks for the
    // next item.
    ASSERT_TRUE(StepUntil([&] { return Near(GiverAt(), Waypoint(0)); }, 10));
    StepSeconds(0.1);
    EXPECT_EQ(task->triggerChatStr, Text(2005));
    ASSERT_TRUE(TapOn(Item(kEscort, 1)));
    // The second walk goes from waypoint 0 to waypoint 3, so the third request comes only after a
    // longer way, with its bubble on the right.
    StepSeconds(10.2);
    EXPECT_TRUE(Near(GiverAt(), Waypoint(3)));
    EXPECT_EQ(task->triggerChatStr, Text(2006));
    EXPECT_EQ(task->chatOffset, ChatOffset::right);
    ASSERT_TRUE(TapOn(Item(kEscort, 2)));
    EXPECT_EQ(task->GetTaskCountInfo(false), "3/3");
    EXPECT_FALSE(task->isTaskEnd) << "the rest and the last walk remain";
    // The walk to the resting place takes up to 7.2 s. isStart is true during the rest and false
    // again once the last walk begins.
    StepSeconds(7.2);
    EXPECT_TRUE(task->isStart);
    EXPECT_EQ(task->triggerChatStr, Text(2007));
    // The tap comes 6 s into the rest. Nine seconds later, 15 s in all, the giver still rests, and
    // at 10.2 s after the tap it has left. An untapped rest would have ended before then, so the
    // time runs from the last tap.
    StepSeconds(6);
    Tap(Giver(kEscort));
    StepSeconds(9);
    EXPECT_TRUE(task->isStart) << "a tap restarts the rest";
    StepSeconds(1.2);
    EXPECT_FALSE(task->isStart);
    // The last walk to waypoint 6 takes about 3 s and opens the success; the task is complete only
    // after that pop-up has run.
    StepSeconds(3.1);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_TRUE(Near(GiverAt(), Waypoint(6)));
    TakeReward(kEscort, 1);
    EXPECT_TRUE(Taken(kEscort));
}

TEST_F(TJEscortTest, ATimeOutOnTheLastWalkShowsNoSuccess) {
    auto* task = Start<AT_IssueTask_FZ_TJ>(kEscort);
    ASSERT_TRUE(task);
    StepSeconds(1);
    Tap(Item(kEscort, 0));
    ASSERT_TRUE(StepUntil([&] { return BoxOn(Item(kEscort, 1)); }, 10));
    Tap(Item(kEscort, 1));
    StepSeconds(10.2);
    Tap(Item(kEscort, 2));
    // 7.2 s for the walk to the resting place and 10.2 s for a rest without taps, which leaves the
    // giver just started on its last walk.
    StepSeconds(7.2 + 10.2);
    ASSERT_FALSE(task->isStart) << "the last walk runs";
    task->TaskTimeOut();
    ASSERT_NO_FATAL_FAILURE(CloseFailure(1, kNoRetry));
    EXPECT_EQ(FailureReason(), "");
    // Longer than the 3.1 s in which the last walk would have reached its end, so a walk not
    // stopped by the time-out would have opened the success by now.
    StepSeconds(4);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_TRUE(FailReported(kEscort));
}

TEST_F(TJEscortTest, TheHelpersShowOnlyOnceTheSlotIsFinished) {
    Visit();
    EXPECT_FALSE(ShownAt("fz_helper"));
    Visit({kEscort});
    EXPECT_TRUE(ShownAt("fz_helper"));
}

TEST_F(TJSceneTest, EachMaskFoundHangsTheNextOneAndAFinishedWallStaysFull) {
    auto* task = Start<AT_IssueTask_CBMZ_TJ>(kMasks);
    ASSERT_TRUE(task);
    // Mask k must be hidden until item k is tapped and show at once after it. The items are taken
    // in order, so the number of masks on the wall equals the number found.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(ShownAt("cbmz_mask_" + std::to_string(k)));
        Tap(Item(kMasks, k));
        EXPECT_TRUE(ShownAt("cbmz_mask_" + std::to_string(k)));
    }
    EXPECT_TRUE(task->isTaskEnd);
    // With the slot finished, all four masks hang from the load on, without a tap.
    Visit({kMasks});
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(ShownAt("cbmz_mask_" + std::to_string(k)));
}

}  // namespace
