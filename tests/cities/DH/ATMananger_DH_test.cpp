/*
 * Checks which of the tasks in slots 0, 2, 6 and 13 the manager starts when the DH scene loads,
 * and which ones its later calls add. The choice depends on whether a guide exists, on the guide's
 * visit flags and on the souvenirs already taken, so a test has to set these before LoadDH. The
 * later calls then work on the loaded scene, where they must leave running and finished tasks
 * alone.
 */
#include "cities/DH/ATMananger_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/DH/DHGuideFixture.h"

namespace {

using dhguidetest::DHGuideTest;

class ATMananger_DHTest : public DHGuideTest {
protected:
    // The list must already reach this slot, because at() throws past its end; the tests that
    // refill it use 15 entries, slots 0 to 14.
    void Finish(int slot) { data_->BaseIDGetLevelData(0)->souvenirIsGet.at(slot) = true; }
    std::vector<int> StartedSlots() {
        std::vector<int> out;
        for (int s : {0, 2, 6, 13})
            if (Started(s)) out.push_back(s);
        return out;
    }
};

TEST_F(ATMananger_DHTest, EachGuideVisitStartsOnlyItsTask) {
    struct Case {
        const char* name;
        bool guide, first, second, third;
        std::vector<int> finished;
        std::vector<int> started;
        bool firstAfter, thirdAfter;
    };
    // A visit whose souvenir is already taken counts as done at the load. On the first visit with
    // slot 6 finished, isEnterDHFirst becomes true and 0, 2 and 13 start; without it only 6 starts
    // and the flag stays false.
    const std::vector<Case> cases = {
        {"no guide", false, false, false, false, {}, {0, 2, 6, 13}, false, false},
        {"first visit", true, false, false, false, {}, {6}, false, false},
        {"first visit, slot 6 done", true, false, false, false, {6}, {0, 2, 13}, true, false},
        {"second visit", true, true, false, false, {}, {}, true, false},
        {"third visit", true, true, true, false, {}, {13}, true, false},
        {"third visit, slot 13 done", true, true, true, false, {13}, {0, 2, 6}, true, true},
        {"after the guide", true, true, true, true, {2}, {0, 6, 13}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A guide, once added, stays for the remaining cases, so the case without one has to come
        // first.
        if (c.guide && !guide_) AddGuide();
        Flags().isEnterDHFirst = c.first;
        Flags().isEnterDHSecond = c.second;
        Flags().isEnterDHThird = c.third;
        data_->BaseIDGetLevelData(0)->souvenirIsGet.assign(15, false);
        for (int s : c.finished) Finish(s);
        LoadDH();
        EXPECT_EQ(StartedSlots(), c.started);
        EXPECT_EQ(Flags().isEnterDHFirst, c.firstAfter);
        EXPECT_EQ(Flags().isEnterDHThird, c.thirdAfter);
    }
}

TEST_F(ATMananger_DHTest, InitAllTaskStartsTheRestButLeavesARunningTaskAlone) {
    AddGuide();
    Flags().isEnterDHFirst = Flags().isEnterDHSecond = true;
    LoadDH();
    Tap(GiverOf(13));  // the third visit's task runs
    ASSERT_TRUE(SJ()->isTaskTrigger);
    StepSeconds(0.5);
    tasks_->InitAllTask();
    EXPECT_TRUE(Started(0) && Started(2) && Started(6));
    EXPECT_LT(GiverOf(13)->TMark()->LocalScale().x, 0.01f)
        << "the running task is not offered again";
}

TEST_F(ATMananger_DHTest, TheSkipLeavesSlotSixAndTheGrottoStartsAlone) {
    AddGuide();
    LoadDH();
    EXPECT_FALSE(Started(2));
    // InitSKTask adds slot 2 but not slot 0. Slot 0 is then marked as taken, so the wider call
    // after it has a finished slot to pass over while it starts 13.
    tasks_->InitSKTask();
    EXPECT_TRUE(Started(2));
    EXPECT_FALSE(Started(0));
    Finish(0);
    tasks_->InitAllTaskExceptTY();
    EXPECT_FALSE(Started(0)) << "a taken souvenir stays finished";
    EXPECT_TRUE(Started(13));
}

TEST_F(ATMananger_DHTest, AHiddenMarkOfATaskWithoutGiverIsLoggedAndSkipped) {
    LoadDH(false);
    tasks_->hideMarkList = ATSharedList<int>(std::vector<int>{2, 13});
    tasks_->GetDataAndInit(false, false);
    // Cleared so that the message must come from the InitAllTask call below and not from the load.
    log_.Clear();
    data_->BaseIDGetLevelData(0)->souvenirIsGet.assign(15, false);
    tasks_->InitAllTask();
    EXPECT_TRUE(log_.Contains("2:无法准换为任务 请检查!"));
    EXPECT_LT(GiverOf(13)->TMark()->LocalScale().x, 0.01f) << "the loop went on to slot 13";
}

}  // namespace
