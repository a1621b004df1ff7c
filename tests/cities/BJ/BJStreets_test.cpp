// The hutong's tasks in Beijing's shipped scene, played by taps: the bird
// cages that land on their rack, the little fire caught six times, the
// lanterns lit in place, the pinwheels and their copies; and the task
// manager's restore hooks on a load with souvenirs taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "cities/BJ/ATBaseMananger_BJ.h"
#include "cities/BJ/AT_IssueTask_GD_BJ.h"
#include "cities/BJ/AT_IssueTask_JJLP_BJ.h"
#include "cities/BJ/AT_IssueTask_LYBB_BJ.h"
#include "cities/BJ/AT_IssueTask_SHHH_BJ.h"
#include "cities/BJ/AT_IssueTask_YYNN_BJ.h"
#include "cities/BJ/AT_IssueTask_ZLYYY_BJ.h"
#include "cities/BJ/TC_Game0_TST_BJ.h"
#include "cities/BJ/TC_Game1_NC_BJ.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "tests/cities/BJ/BJSceneFixture.h"

namespace {

using bjscene::BJSceneTest;

// Compares x and y to within 0.001 and leaves z out, so a difference in depth alone does not count
// as a distance.
bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class BJStreetsTest : public BJSceneTest {
protected:
    void Load(std::initializer_list<int> finished, uint64_t seed = 1) {
        Finished(finished);
        LoadBJ(seed);
    }
    static engine::SpriteRenderer* Sprite(const std::string& element) {
        return Get<engine::SpriteRenderer>(element + "/main/content");
    }
    // The slots whose restore hook the manager ran, in the order logged.
    std::vector<int> HookOrder() const {
        // The slot number follows this text directly in the log line. std::stoi reads the digits
        // and stops at the first other character, and it throws if no digit follows.
        const std::string head = "ATBaseMananger_BJ: 恢复槽位";
        std::vector<int> out;
        for (const auto& line : log_.Lines()) {
            const size_t at = line.text.find(head);
            if (at != std::string::npos)
                out.push_back(std::stoi(line.text.substr(at + head.size())));
        }
        return out;
    }
};

// ---- the manager's restore order --------------------------------------------------------

TEST_F(BJStreetsTest, RestoreHooksRunInOrderAndEachRestoresOnlyItsFinishedSlot) {
    struct Case {
        const char* name;
        std::vector<int> finished;
    };
    const std::vector<Case> cases = {
        {"nothing taken", {}},
        {"cages taken", {0}},
        {"fire and lanterns taken", {2, 10}},
        {"all five taken", {0, 2, 9, 10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<int> done(c.finished.begin(), c.finished.end());
        Finished({});
        // The souvenirs are marked before the load, because the restore hooks read them while the
        // scene loads.
        for (int s : c.finished)
            data_->BaseIDGetLevelData(bjscene::kCityID)->souvenirIsGet.at(s) = true;
        // Without this, the hooks logged by the previous case's load would be counted again.
        log_.Clear();
        LoadBJ();

        // 0, 10, 2, then the stadium's 9 and 12 when their classes hold them.
        std::vector<int> want = {0, 10, 2};
        // The cast yields null when the slot holds another class, and then its hook is not
        // expected in the log.
        if (dynamic_cast<AT_IssueTask_LYBB_BJ*>(Tasks()->BaseItem(9))) want.push_back(9);
        if (dynamic_cast<AT_IssueTask_ZLYYY_BJ*>(Tasks()->BaseItem(12))) want.push_back(12);
        EXPECT_EQ(HookOrder(), want);

        auto* cages = Get<AT_IssueTask_JJLP_BJ>("task_0");
        ASSERT_TRUE(cages);
        for (int i = 0; i < 5; ++i) {
            const bool onRack =
                Near(At(Item(0, i))->Position(), cages->pos.at(i).Get()->Position());
            // The comparison works both ways: the cages must rest on the rack when slot 0 is taken
            // and must be off it when it is not.
            EXPECT_EQ(onRack, done.count(0) == 1) << "cage " << i;
        }
        EXPECT_EQ(At(Item(0, 4))->LocalScale().z == 0, done.count(0) == 1);
        EXPECT_EQ(At(Item(0, 2))->LocalScale().z == 0, done.count(0) == 1);
        EXPECT_EQ(Sprite(Item(0, 2))->sortingOrder == AT_IssueTask_JJLP_BJ::kTopOrder,
                  done.count(0) == 1);

        EXPECT_EQ(ShownAt("BJ_Fire_Big"), done.count(2) == 1);
        for (int i = 0; i < 3; ++i) {
            // Exactly one of the two is visible for each lantern: the lit one once slot 10 is
            // taken, the item itself before that.
            EXPECT_EQ(ShownAt("BJ_Lantern_Lit_" + std::to_string(i)), done.count(10) == 1);
            EXPECT_EQ(ShownAt(Item(10, i) + "/main"), done.count(10) == 0);
        }
    }
}

TEST_F(BJStreetsTest, ASlotHoldingAnotherClassIsLoggedAndSkippedAndTheOtherHooksStillRun) {
    // Slot 2 is loaded as finished so that its hook has something to restore after the two skipped
    // ones.
    Load({0, 2});
    ATBaseMananger* tasks = Tasks();
    ASSERT_TRUE(tasks);
    // Slot 0 holds a plain task and slot 10 the cages: both are skipped.
    AT_TaskBase* cages = tasks->BaseItem(0);
    // Slot 13 holds a plain AT_IssueTask, which is not the class that slot 0's hook needs.
    tasks->baseItems[0] = tasks->BaseItem(13);
    tasks->baseItems[10] = cages;
    // The load has already lit the big fire for the finished slot 2. It is hidden by hand so that
    // finding it shown later proves the hook ran again.
    PXUtils::Hide(At("BJ_Fire_Big"));
    log_.Clear();
    tasks->InitTask();
    EXPECT_TRUE(log_.Contains("槽位0不是AT_IssueTask_JJLP_BJ，跳过恢复"));
    EXPECT_TRUE(log_.Contains("槽位10不是AT_IssueTask_GD_BJ，跳过恢复"));
    // The usual order is 0, 10, 2. With the first two skipped and not logged as restored, 2 comes
    // first.
    EXPECT_EQ(HookOrder().front(), 2);
    EXPECT_TRUE(ShownAt("BJ_Fire_Big")) << "slot 2's hook ran after the skipped ones";
}

// ---- the cages -----------------------------------------------------------------------

TEST_F(BJStreetsTest, FoundCagesLandOnTheirRackInTheirDisplayLookAndCompleteTheTask) {
    Load({});
    auto* task = Get<AT_IssueTask_JJLP_BJ>("task_0");
    ASSERT_TRUE(task);
    Tap("giver_0");
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 5; ++i) {
        Tap(Item(0, i));
        Tap(Item(0, i));  // a second tap while it flies changes nothing
        EXPECT_EQ(task->nowCount, i + 1);
    }
    // The task ends with the fifth tap, before the cages have had time to land.
    EXPECT_TRUE(task->isTaskEnd);
    StepSeconds(1.5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // In play it is the item's main child that reaches the rack, whereas the restore test
        // compares the position of the item's own node.
        EXPECT_TRUE(Near(At(Item(0, i) + "/main")->Position(), task->pos[i].Get()->Position()));
        EXPECT_TRUE(ShownAt(Item(0, i) + "/main"));
        EXPECT_FALSE(task->ItemAt(i)->isShowTipsEffect);
        const float alpha = Sprite(Item(0, i))->color.a;
        // Cages 0, 1 and 3 become invisible once they land, while 2 and 4 stay visible in a larger
        // size.
        const bool faded = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(alpha < 0.01f, faded);
    }
    EXPECT_FLOAT_EQ(At(Item(0, 2) + "/main/content")->LocalScale().x, 1.4f);
    EXPECT_EQ(Sprite(Item(0, 2))->sortingOrder, AT_IssueTask_JJLP_BJ::kTopOrder);
    EXPECT_FLOAT_EQ(At(Item(0, 4) + "/main/content")->LocalScale().x, 1.5f);
    // A landed cage is a chat element: a tap says its line and counts nothing.
    Tap(Item(0, 2));
    EXPECT_EQ(task->nowCount, 5);
}

// ---- the little fire -----------------------------------------------------------------

TEST_F(BJStreetsTest, OnlyTheBrazierHoldingTheFireCatchesItAndTheSixthLightsTheBigFire) {
    Load({});
    auto* task = Get<AT_IssueTask_SHHH_BJ>("task_2");
    ASSERT_TRUE(task);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(ShownAt("BJ_Fire_Small_" + std::to_string(i)));
    Tap("giver_2");
    ASSERT_TRUE(task->isTaskTrigger);
    std::vector<int> order = task->randomArray;
    // A sorted copy is compared, so the draw may have any order but must name each of the six
    // braziers once.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const int holder = order[k];
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(ShownAt("BJ_Fire_Small_" + std::to_string(i)), i == holder);
            EXPECT_EQ(task->ItemAt(i)->isShowTipsEffect, i == holder);
        }
        // Another brazier only talks (once its bubble is gone it may talk again).
        const int other = order[(k + 1) % 6];
        if (k < 5) {
            Tap(Item(2, other));
            EXPECT_EQ(task->nowCount, k);
            EXPECT_TRUE(task->ItemAt(other)->isShowingChat);
            EXPECT_EQ(task->ItemAt(other)->chatStr, "火苗不在我这儿，再找找吧！");
        }
        Tap(Item(2, holder));
        EXPECT_EQ(task->nowCount, k + 1);
        EXPECT_EQ(task->clickTimes, k + 1);
        // The wait lets the speech bubble go before the same brazier is tapped as the holder.
        StepSeconds(3);
    }
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_TRUE(ShownAt("BJ_Fire_Big"));
    EXPECT_TRUE(ShownAt("BJ_Fire_Small_" + std::to_string(order[5]))) << "the last stays lit";
    EXPECT_FALSE(task->ItemAt(order[5])->isShowTipsEffect);
}

TEST_F(BJStreetsTest, TheFireOrderIsDrawnAfreshEachTimeTheTaskIsGiven) {
    Load({});
    auto* task = Get<AT_IssueTask_SHHH_BJ>("task_2");
    ASSERT_TRUE(task);
    Tap("giver_2");
    // One catch moves clickTimes off 0, so that the reset by InitGame can be seen.
    Tap(Item(2, task->randomArray[0]));
    ASSERT_EQ(task->clickTimes, 1);
    // The set keeps equal orders once. It starts with the granted order and four more are drawn,
    // so its size stays 1 only if all five are the same.
    std::set<std::vector<int>> orders{task->randomArray};
    for (int round = 0; round < 4; ++round) {
        task->InitGame();
        EXPECT_EQ(task->clickTimes, 0) << "a new round starts at the first item";
        orders.insert(task->randomArray);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ShownAt("BJ_Fire_Small_" + std::to_string(i)), i == task->randomArray[0]);
    }
    EXPECT_GT(orders.size(), 1u);
}

// ---- the lanterns and the pinwheels ------------------------------------------------------

TEST_F(BJStreetsTest, AFoundLanternIsReplacedInPlaceByItsLitOneWithoutFlying) {
    Load({});
    auto* task = Get<AT_IssueTask_GD_BJ>("task_10");
    ASSERT_TRUE(task);
    Tap("giver_10");
    // The lanterns are tapped out of order, so a lit one chosen by the number found, rather than
    // by the item's index, would show in the wrong place.
    for (int i : {1, 0, 2}) {
        SCOPED_TRACE(i);
        Tap(Item(10, i));
        // No time is stepped between the tap and this check, so even the start of a flight would
        // be noticed.
        EXPECT_FALSE(ShownAt(Item(10, i) + "/main")) << "hidden at once, no fly-up";
        EXPECT_TRUE(ShownAt("BJ_Lantern_Lit_" + std::to_string(i)));
        EXPECT_TRUE(Near(At("BJ_Lantern_Lit_" + std::to_string(i))->Position(),
                         At(Item(10, i))->Position()));
    }
    EXPECT_EQ(task->nowCount, 3);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(BJStreetsTest, AFoundPinwheelTakesItsCopyAlongAndLeavesTheOtherCopy) {
    Load({});
    auto* task = Get<AT_IssueTask_YYNN_BJ>("task_5");
    ASSERT_TRUE(task);
    Tap("giver_5");
    Tap(Item(5, 0));
    StepSeconds(1);
    EXPECT_EQ(task->nowCount, 1);
    EXPECT_FALSE(ShownAt("item_5_copy_0/main"));
    // The second copy is checked while its own pinwheel is still to be found; it may go only with
    // item 1.
    EXPECT_TRUE(ShownAt("item_5_copy_1/main"));
    Tap(Item(5, 1));
    StepSeconds(1);
    EXPECT_FALSE(ShownAt("item_5_copy_1/main"));
    EXPECT_TRUE(task->isTaskEnd);
}

}  // namespace
