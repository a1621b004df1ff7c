/*
 * Records daily-task progress, replaces the task records for a new day and pays out claims, all
 * through static functions working on the save held by DataManager. CheckIsNextDay only moves the
 * day stamp; NewDayDraw is a separate call that rebuilds the records. TriggerTask then adds
 * progress, and ClaimNormal and ClaimVip each move their own column of a record from Completed to
 * GetReward. Two optional function pointers let other code refresh the red dots and take over gold
 * payments.
 */
#include "platform/TaskProxy.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/TaskCFG.h"
#include "engine/core/Log.h"
#include "foundation/HallTimeService.h"
#include "foundation/startup/TipsMgr.h"
#include "platform/StatisticsMgr.h"

namespace {

constexpr const char* kClaimEvent = "renwu_wc";

// Replaces the first {0} only; a pattern without one comes back unchanged.
std::string Format1(std::string pattern, const std::string& value) {
    const size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

// The hall's tip pop-up comes with the hall scene; until then the message
// shows as a toast and gold goes straight into the save.
void ShowTip(const std::string& text) {
    if (!TipsMgr::Toast(text, false)) engine::Log::Info(text);
}

// Normal claims send "0/0"; VIP claims send "1/1" for an ad card and "1/0" for gold. Without a
// StatisticsMgr nothing is sent and the claim still goes through.
void SendClaimEvent(const char* type, const char* count) {
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent(kClaimEvent, type, count);
}

// The pointer starts as null, so when GetTask sets nothing the claim functions see null and
// refuse.
TaskHotDataItem* Record(LocalSaveStruct& save, int taskID) {
    TaskHotDataItem* record = nullptr;
    save._taskHotDataAsset.GetTask(taskID, record);
    return record;
}

}  // namespace

void TaskProxy::TriggerTask(TaskType _type, int _count) {
    try {
        if (DataManager* data = DataManager::Instance())
            data->localSaveStruct._taskHotDataAsset.TriggerTask(_type, _count);
        // Runs after the progress is added, so the dots are refreshed from the updated records.
        if (redPointRefresh_) redPointRefresh_();
    } catch (const std::exception&) {
        // A reporting feature must never be disturbed by the daily tasks.
    }
}

int64_t TaskProxy::TodayStamp() {
    return HallTimeService::DayKey(HallTimeService::Instance()->GetCurDataTime());
}

bool TaskProxy::CheckIsNextDay() {
    DataManager* data = DataManager::Instance();
    if (!data) return false;
    TaskHotDataAsset& tasks = data->localSaveStruct._taskHotDataAsset;
    const int64_t today = TodayStamp();
    // A stamp of -1 means no draw was made. Day keys are yyyyMMdd numbers, so the larger one is
    // the later day; a stamp ahead of today, as after the clock moved back, gives false as well.
    if (tasks._lastFlashTimeStamp != -1 && tasks._lastFlashTimeStamp >= today) return false;
    // A second call on the same day now returns false, so the caller that gets true is the one
    // that has to make the draw.
    tasks._lastFlashTimeStamp = today;
    return true;
}

void TaskProxy::NewDayDraw(int wantCount, int maxRepeatCount, std::vector<TaskCFG*>& drawn) {
    drawn.clear();
    DataManager* data = DataManager::Instance();
    CFGMananger* cfgs = CFGMananger::Instance();
    TaskCFGDataAssset* table = cfgs ? cfgs->GetGameCFG<TaskCFGDataAssset>() : nullptr;
    if (!data || !table) {
        engine::Log::Error("TaskProxy: no save or daily-task table; no new draw");
        return;
    }
    TaskHotDataAsset& tasks = data->localSaveStruct._taskHotDataAsset;
    // A copy, not a reference: ClearAllData empties the records next, and GetRandomTasks still
    // needs the old ones to limit repeats.
    const std::vector<TaskHotDataItem> yesterday = tasks._taskRuntimeDataItems;
    tasks.ClearAllData();
    table->GetRandomTasks(wantCount, &yesterday, maxRepeatCount, drawn);
    for (const TaskCFG* row : drawn)
        tasks.AddTask(row->_taskID, TaskHotState::Uncomplete, TaskHotState::Uncomplete,
                      row->_taskType, 0, row->_taskTargetCount);
}

void TaskProxy::PayGold(DataManager& data, int amount) {
    if (goldPayment_)
        goldPayment_(amount);
    else
        data.localSaveStruct.PlayerDataAsset.AddGoldCount(amount);
}

bool TaskProxy::ClaimNormal(const TaskCFG& taskCfg) {
    DataManager* data = DataManager::Instance();
    if (!data) return false;
    TaskHotDataItem* record = Record(data->localSaveStruct, taskCfg._taskID);
    // Only Completed passes. GetReward means this column was already claimed, so a repeated call
    // does not pay twice.
    if (!record || record->taskHotStateNormalNormal != TaskHotState::Completed) return false;
    const TaskRewardColdData* row = nullptr;
    if (!taskCfg.GetTaskRewardColdData(TaskGetType::Normal, row)) return false;
    // Types and counts are paired by index; with 3 types and 2 counts only the first two pairs are
    // used, so neither list is read past its end.
    const size_t n = std::min(row->_taskRewardTypes.size(), row->_taskRewardCount.size());
    for (size_t i = 0; i < n; ++i) {
        if (row->_taskRewardTypes[i] != TaskRewardType::Gold) continue;
        PayGold(*data, row->_taskRewardCount[i]);
        ShowTip(Format1("得到{0}金币。", std::to_string(row->_taskRewardCount[i])));
    }
    SendClaimEvent("0", "0");
    record->taskHotStateNormalNormal = TaskHotState::GetReward;
    return true;
}

bool TaskProxy::ClaimVip(const TaskCFG& taskCfg) {
    DataManager* data = DataManager::Instance();
    if (!data || !data->localSaveStruct.vipDataAsset.BecameVIP()) return false;
    TaskHotDataItem* record = Record(data->localSaveStruct, taskCfg._taskID);
    if (!record || record->taskHotStateNormalVip != TaskHotState::Completed) return false;
    const TaskRewardColdData* row = nullptr;
    if (!taskCfg.GetTaskRewardColdData(TaskGetType::Vip, row)) return false;
    TaskRewardType type = TaskRewardType::Other;
    // The amount is the return value, and the kind drawn is written into type, which selects the
    // payment below.
    const int amount = row->GetRandomRewardValue(type);
    if (type == TaskRewardType::FreeADCard) {
        int& cards = data->localSaveStruct.PlayerBasicDataAsset.freeAdvertising;
        // Added in 64 bits because 2147483647 + 1 would overflow an int; the clamp then holds the
        // count at INT_MAX, and at 0 from below.
        cards =
            static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(cards) + amount, 0, INT_MAX));
        ShowTip(Format1("得到{0}张免广告卡。", std::to_string(amount)));
        SendClaimEvent("1", "1");
    } else if (type == TaskRewardType::Gold) {
        PayGold(*data, amount);
        ShowTip(Format1("得到{0}金币。", std::to_string(amount)));
        SendClaimEvent("1", "0");
    }
    record->taskHotStateNormalVip = TaskHotState::GetReward;
    // The kind came from a random draw, so it is stored; the table row alone cannot tell it later.
    record->_taskRewardType = type;
    return true;
}
