// Daily tasks seen from the features that report to them and from the window
// that draws and claims them.
#include "platform/TaskProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TaskCFG.h"
#include "engine/core/Engine.h"
#include "foundation/HallTimeService.h"
#include "hall/tasks/TaskADCallBackRegsiter.h"
#include "hall/tasks/TaskRedPointService.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

// A column goes from U to C when the reported progress reaches the target, and from C to G when
// its reward is claimed. A record holds one such state for the normal column and one for the VIP
// column.
constexpr TaskHotState U = TaskHotState::Uncomplete;
constexpr TaskHotState C = TaskHotState::Completed;
constexpr TaskHotState G = TaskHotState::GetReward;
// 2023-11-15 14:13 on the China wall clock.
constexpr int64_t kNoon = 1700028780;

class TaskProxyTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Fixes the clock, so the day key worked out from it is 20231115 on whatever day the tests
        // run.
        HallTimeService::Instance()->SetStartTime(kNoon);
        auto* cfg = root_->AddComponent<CFGMananger>();
        cfg->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        asset_ = std::make_shared<WCFGDataAsset>();
        cfg->SetWCFGDataAsset(asset_);
        log_.Clear();
    }
    // These accessors return references into the save held by data_, so tests read and write the
    // same values as TaskProxy. They must not be used once data_ has been destroyed.
    TaskHotDataAsset& Tasks() { return data_->localSaveStruct._taskHotDataAsset; }
    int& Gold() { return data_->localSaveStruct.PlayerDataAsset.goldCount; }
    int& Cards() { return data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising; }

    // A row paying `gold` in the normal column and drawing from `vip`.
    TaskCFG Row(int id, int gold, std::vector<std::pair<TaskRewardType, int>> vip) {
        // The target of 2 matches the records the tests add, and a `vip` list with a single entry
        // leaves the draw one possible outcome.
        TaskCFG row;
        row._taskID = id;
        row._taskType = TaskType::ViewAD;
        row._taskTargetCount = 2;
        TaskRewardColdData normal;
        normal.AddTypeValue(TaskRewardType::Gold, gold, 1);
        normal.AddTypeValue(TaskRewardType::Magnifier, 4, 1);  // never paid
        row.AddTaskGetType(TaskGetType::Normal, normal);
        // An empty `vip` leaves the row with no VIP entry at all, rather than with a draw that
        // holds nothing.
        if (!vip.empty()) {
            TaskRewardColdData draw;
            for (auto [type, amount] : vip) draw.AddTypeValue(type, amount, 1);
            row.AddTaskGetType(TaskGetType::Vip, draw);
        }
        return row;
    }
    // The report names a task type and not an id, so it isn't limited to the record just added. A
    // second call reports again to a record that is already complete, which has to stay at C.
    void Complete(int id) {
        Tasks().AddTask(id, U, U, TaskType::ViewAD, 0, 2);
        TaskProxy::TriggerTask(TaskType::ViewAD, 2);
    }

    std::shared_ptr<WCFGDataAsset> asset_;
};

TEST_F(TaskProxyTest, ReportsReachTheSavedRecordsAndNeverFailWithoutASave) {
    // With a target of 3, two finished ads leave the progress at 2 and the dot off; the third
    // completes the task and lights it.
    Tasks().AddTask(1, U, U, TaskType::ViewAD, 0, 3);
    auto* counter = root_->AddComponent<TaskADCallBackRegsiter>();
    auto* dot = root_->AddComponent<TaskRedPointService>();
    // Lets both new components start before the first ad event is raised.
    StepFrames(1);
    ad_->actionEndADs.Invoke();
    ad_->actionEndADs.Invoke();
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0]._taskCurrentProcess, 2);
    EXPECT_FALSE(dot->CheckPoint());
    ad_->actionEndADs.Invoke();
    EXPECT_TRUE(dot->CheckPoint());

    engine::DestroyImmediate(counter);
    ad_->actionEndADs.Invoke();  // unsubscribed: nothing runs into the dead counter
    // From here there is no save: the report has to return quietly, and the dot reads false
    // although it was true a moment ago.
    engine::DestroyImmediate(data_);
    TaskProxy::TriggerTask(TaskType::ViewAD, 1);
    EXPECT_FALSE(dot->CheckPoint());
}

TEST_F(TaskProxyTest, ANewDayDrawsAgainAndTheSameDayKeepsTheRecords) {
    for (int id = 1; id <= 3; ++id) asset_->_taskCfgDataAssset.AddTask(Row(id, 10, {}));
    // The check also stamps the day. The first call returns true and stores the date, so the
    // second returns false; a caller has to act on the true result when it gets it.
    EXPECT_TRUE(TaskProxy::CheckIsNextDay());  // never drawn
    EXPECT_EQ(Tasks()._lastFlashTimeStamp, 20231115);
    EXPECT_FALSE(TaskProxy::CheckIsNextDay());

    // Id 9 isn't in the table. Had the draw appended to the old records instead of replacing them,
    // the count below would be 3.
    Tasks().AddTask(9, C, C, TaskType::ViewAD, 2, 2);
    std::vector<TaskCFG*> drawn;
    TaskProxy::NewDayDraw(2, 6, drawn);
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(Tasks().CurrentItemCount(), 2);
    // Drawn rows and saved records share their order, so index i means the same task in both
    // lists.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const TaskHotDataItem& r = Tasks()._taskRuntimeDataItems[i];
        EXPECT_EQ(r._taskID, drawn[i]->_taskID);
        EXPECT_EQ(r.taskHotStateNormalNormal, U);
        EXPECT_EQ(r._taskTotalProcess, 2);
        EXPECT_EQ(r._taskType, TaskType::ViewAD);
    }

    Tasks()._lastFlashTimeStamp = 20231114;
    EXPECT_TRUE(TaskProxy::CheckIsNextDay());
}

TEST_F(TaskProxyTest, TheNormalClaimPaysGoldOnceAndOnlyWhenClaimable) {
    const TaskCFG row = Row(5, 120, {});
    Tasks().AddTask(5, U, U, TaskType::ViewAD, 0, 2);
    EXPECT_FALSE(TaskProxy::ClaimNormal(row));
    TaskProxy::TriggerTask(TaskType::ViewAD, 2);
    // 30 held plus the 120 of the row gives the 150 expected below.
    Gold() = 30;
    EXPECT_TRUE(TaskProxy::ClaimNormal(row));
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0].taskHotStateNormalNormal, G);
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0].taskHotStateNormalVip, C);
    EXPECT_EQ(Events(), std::vector<std::string>{"renwu_wc 0/0"});
    StepSeconds(1.5);  // typed in
    EXPECT_EQ(ToastText(), "得到120金币。");
    EXPECT_FALSE(TaskProxy::ClaimNormal(row));
    EXPECT_EQ(Gold(), 150);

    // No normal reward row: nothing paid, nothing sent, the state kept.
    TaskCFG bare;
    bare._taskID = 6;
    // Record 5 is still saved, so this one lands at index 1.
    Complete(6);
    EXPECT_FALSE(TaskProxy::ClaimNormal(bare));
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[1].taskHotStateNormalNormal, C);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(TaskProxyTest, TheVipClaimDrawsCardsOrGoldForAVipOnly) {
    const TaskCFG cards = Row(1, 10, {{TaskRewardType::FreeADCard, 2}});
    const TaskCFG gold = Row(2, 10, {{TaskRewardType::Gold, 500}});
    Complete(1);
    Complete(2);
    // The refusal leaves the column at C, so the same reward can still be claimed after the player
    // becomes VIP.
    EXPECT_FALSE(TaskProxy::ClaimVip(cards));
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0].taskHotStateNormalVip, C);

    data_->localSaveStruct.vipDataAsset.SetBecameVIP(true);
    EXPECT_TRUE(TaskProxy::ClaimVip(cards));
    EXPECT_TRUE(TaskProxy::ClaimVip(gold));
    EXPECT_EQ(Cards(), 2);
    EXPECT_EQ(Gold(), 500);
    const TaskHotDataItem& first = Tasks()._taskRuntimeDataItems[0];
    EXPECT_EQ(first.taskHotStateNormalVip, G);
    // The drawn type is kept in the record, since the row by itself lists what may be drawn and
    // not what was.
    EXPECT_EQ(first._taskRewardType, TaskRewardType::FreeADCard);
    EXPECT_EQ(first.taskHotStateNormalNormal, C);  // the normal column is separate
    EXPECT_EQ(Events(), (std::vector<std::string>{"renwu_wc 1/1", "renwu_wc 1/0"}));
    EXPECT_FALSE(TaskProxy::ClaimVip(cards));
    EXPECT_EQ(Cards(), 2);
}

}  // namespace
