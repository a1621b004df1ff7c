// The task manager's restore step and the village's plain finds (the
// headscarf task whose last item waits for the fishing souvenir, the flags).
#include "cities/HGSPB/ATBaseMananger_HGSPB.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "cities/HGSPB/AT_IssueTask_LS_HGSPB.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::HGSPBVillageTest;

class HGSPBVillageManager : public HGSPBVillageTest {};

TEST_F(HGSPBVillageManager, TheLastHeadscarfShowsOnlyOnALoadAfterTheFishingSouvenir) {
    struct Case {
        std::initializer_list<int> finished;
        bool shown;
    };
    // Slot 10 is the fishing task. The case with 3 and 9 shows that other souvenirs, however many,
    // do not bring the item out.
    for (const Case& c : {Case{{}, false}, Case{{10}, true}, Case{{3, 9}, false}}) {
        Finished(c.finished);
        LoadHGSPB();
        EXPECT_EQ(ShownAt("item_0_7"), c.shown) << "finished slots " << c.finished.size();
        // The cast gives null for any other manager, so this also checks that the scene carries
        // the village's own.
        auto* tasks = dynamic_cast<ATBaseMananger_HGSPB*>(Tasks());
        ASSERT_TRUE(tasks);
        EXPECT_EQ(tasks->ls_comp.Get(), Get<AT_IssueTask_LS_HGSPB>("task_0"));
    }
}

TEST_F(HGSPBVillageManager, TakingTheFishingSouvenirDuringTheVisitDoesNotShowItYet) {
    Finished({});
    LoadHGSPB();
    // Only the flag is set, without playing the fishing game. The item's state is settled at the
    // load, so a second of play changes nothing.
    Tasks()->isAcieveFinish[10] = true;  // as the bar sets it when the souvenir is taken
    StepSeconds(1);
    EXPECT_FALSE(ShownAt("item_0_7"));
    // Finished() is not called again, so the flag set above is what this load goes by.
    LoadHGSPB();
    EXPECT_TRUE(ShownAt("item_0_7")) << "the next load shows it";
}

TEST_F(HGSPBVillageManager, ThePlainFindsPlayByTaps) {
    struct Case {
        int slot;
        int items;
    };
    // Without the fishing souvenir the eighth headscarf stays hidden, and slot 0 could not be
    // completed below.
    Finished({10});
    LoadHGSPB();
    // Slot 0 has eight items, the last of them item_0_7, and slot 14 has two.
    for (const Case& c : {Case{0, 8}, Case{14, 2}}) {
        const std::string giver = "giver_" + std::to_string(c.slot);
        auto* task = Get<AT_IssueTask>("task_" + std::to_string(c.slot));
        ASSERT_TRUE(task);
        // The wait lets the request play out, so that the task is given before its items are
        // tapped.
        TapAndWait(giver, 2.5);
        ASSERT_TRUE(task->isTaskTrigger) << c.slot;
        for (int i = 0; i < c.items; ++i)
            TapAndWait("item_" + std::to_string(c.slot) + "_" + std::to_string(i));
        EXPECT_TRUE(task->isTaskEnd) << c.slot;
        TakeReward(giver, "souvenir_" + std::to_string(c.slot));
        EXPECT_TRUE(Taken(c.slot)) << c.slot;
    }
}

TEST_F(HGSPBVillageManager, WithoutTheFishingSouvenirTheHeadscarvesCannotAllBeFound) {
    Finished({});
    LoadHGSPB();
    auto* task = Get<AT_IssueTask>("task_0");
    TapAndWait("giver_0", 2.5);
    // Items 0 to 6 are all that show on this visit. Seven of eight are counted, so the task stays
    // open and is not failed or completed early.
    for (int i = 0; i < 7; ++i) TapAndWait("item_0_" + std::to_string(i));
    EXPECT_EQ(task->nowCount, 7);
    EXPECT_FALSE(task->isTaskEnd) << "the eighth waits for a later visit";
}

}  // namespace
