/*
 * Builds the daily-task list and is the rows' way to the saved records. Initialize picks between a
 * new draw and the saved tasks; both paths fill _cacheTaskCfgs and start CreateItemview, which
 * lays one row per entry, reusing rows from earlier builds. State changes go straight into the
 * save through Records, not through the cached copies. The class also installs the function that
 * pays a claim's gold.
 */
#include "hall/tasks/TaskWindowItemController.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/TaskCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/TemplateSpawn.h"
#include "hall/room/HallRoomService.h"
#include "platform/TaskProxy.h"

void TaskWindowItemController::Describe(engine::Fields<TaskWindowItemController>& f) {
    using C = TaskWindowItemController;
    f.Field("_maxRepeatCount", &C::_maxRepeatCount, engine::Count());
    f.Field("itemSprites", &C::itemSprites);
    f.Field("_targetView", &C::_targetView);
    f.Field("_targetTransform", &C::_targetTransform);
    f.Field("_tex_freeADCardsCount", &C::_tex_freeADCardsCount);
}

namespace {

// A claim's gold goes through the hall's front while the hall is up, so the
// top bar counts it up; without the hall it goes into the save.
void PayGold(int amount) {
    if (HallRoomService* hall = HallRoomService::Instance()) {
        hall->ChangeGold(amount, nullptr, true);
        return;
    }
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.PlayerDataAsset.AddGoldCount(amount);
}

}  // namespace

void TaskWindowItemController::OnCreate() {
    // PayGold is a free function that looks the hall up at each call, so the registration holds no
    // pointer to this window.
    TaskProxy::SetGoldPayment(&PayGold);
}

TaskHotDataAsset* TaskWindowItemController::Records() {
    // Only a found asset is remembered; while there is no DataManager the lookup is tried again on
    // the next call.
    if (!records_)
        if (DataManager* data = DataManager::Instance())
            records_ = &data->localSaveStruct._taskHotDataAsset;
    return records_;
}

void TaskWindowItemController::Initialize(int maxCount) {
    // A build left over from an earlier filling must not run while the lists it walks are being
    // replaced.
    StopAllRoutines();
    _maxItemCount = maxCount;
    if (!table_)
        if (CFGMananger* cfg = CFGMananger::Instance())
            table_ = cfg->GetGameCFG<TaskCFGDataAssset>();
    TaskHotDataAsset* records = Records();
    if (!records) return;
    // The day's stamp moves first, so an empty list on a known day draws too.
    if (CheckIsNextDay() || records->CurrentItemCount() == 0)
        NewDayLogic();
    else
        NormalLogic();
    OnRefreshFreeADCardsCount();
}

bool TaskWindowItemController::CheckIsNextDay() {
    return TaskProxy::CheckIsNextDay();
}

void TaskWindowItemController::NewDayLogic() {
    std::vector<TaskCFG*> drawn;
    TaskProxy::NewDayDraw(_maxItemCount, _maxRepeatCount, drawn);
    // Copied element by element because a vector of TaskCFG pointers does not convert to one of
    // const pointers.
    _cacheTaskCfgs.assign(drawn.begin(), drawn.end());
    if (TaskHotDataAsset* records = Records())
        _cacheTaskHotDataItems = records->_taskRuntimeDataItems;
    StartRoutine(CreateItemview(), "CreateItemview");
}

void TaskWindowItemController::NormalLogic() {
    // Not tested for null here: Initialize has already returned if there are no records, and
    // another caller must make sure of the same.
    TaskHotDataAsset* records = Records();
    records->ClearItemEvent();
    // These are copies, taken for their task ids; later changes to a record reach the save but not
    // this list.
    _cacheTaskHotDataItems = records->_taskRuntimeDataItems;
    _cacheTaskCfgs.clear();
    for (const TaskHotDataItem& record : _cacheTaskHotDataItems) {
        TaskCFG* row = nullptr;
        // A record whose row left the table stays saved but is not shown.
        if (table_ && table_->GetTaskCfg(record._taskID, row)) _cacheTaskCfgs.push_back(row);
    }
    StartRoutine(CreateItemview(), "CreateItemview");
}

TaskWindowDoubleItemView* TaskWindowItemController::MakeRow() {
    // Without a target node the rows go under this component's own node.
    engine::Node* parent = _targetTransform ? _targetTransform.Get() : GetNode();
    return SpawnTemplate<TaskWindowDoubleItemView>("TaskWindowItemController", _targetView, parent,
                                                   "任务条目");
}

// Slot i of _itemViews belongs to task i. An empty slot, or one whose row is gone, gets a new row
// in the same place; a row still alive is refilled.
engine::Routine TaskWindowItemController::CreateItemview() {
    for (size_t i = 0; i < _cacheTaskCfgs.size(); ++i) {
        TaskWindowDoubleItemView* row = i < _itemViews.size() ? _itemViews[i].Get() : nullptr;
        if (!row) {
            row = MakeRow();
            // If the template gives no row, the build stops here, with the rows made so far kept.
            if (!row) break;
            engine::Node* node = row->GetNode();
            // Named by place, so a row can be found by its path.
            node->SetName(node->Name() + "_" + std::to_string(i));
            // A new row starts flat, with height scale 0, and grows to full size over kGrowTime;
            // OutBack overshoots a little before it settles.
            node->SetLocalScale({1, 0, 1});
            if (i < _itemViews.size())
                _itemViews[i] = row;
            else
                _itemViews.emplace_back(row);
            row->Initialize(this, _cacheTaskCfgs[i]);
            engine::tween::ScaleTo(node, 1, kGrowTime).SetEase(engine::Ease::OutBack);
            continue;
        }
        // An earlier, shorter build may have hidden this row, so it is shown again, without the
        // growing effect.
        row->GetNode()->SetActive(true);
        row->Initialize(this, _cacheTaskCfgs[i]);
    }
    // With eight rows from before and six tasks now, rows 6 and 7 are hidden and kept for a later
    // build.
    for (size_t i = _cacheTaskCfgs.size(); i < _itemViews.size(); ++i)
        if (TaskWindowDoubleItemView* row = _itemViews[i].Get()) row->GetNode()->SetActive(false);
    co_return;
}

std::vector<TaskWindowDoubleItemView*> TaskWindowItemController::ShownRows() const {
    std::vector<TaskWindowDoubleItemView*> rows;
    for (const auto& h : _itemViews)
        if (TaskWindowDoubleItemView* row = h.Get(); row && row->GetNode()->ActiveSelf())
            rows.push_back(row);
    return rows;
}

// Writes the state into the saved record and does not redraw the row. A task without a record, or
// another get type, changes nothing.
void TaskWindowItemController::ChangeTaskHotState(const TaskCFG* taskCfg, TaskGetType getType,
                                                  TaskHotState state) {
    TaskHotDataItem* record = nullptr;
    if (!taskCfg || !Records() || !Records()->GetTask(taskCfg->_taskID, record)) return;
    if (getType == TaskGetType::Normal)
        record->taskHotStateNormalNormal = state;
    else if (getType == TaskGetType::Vip)
        record->taskHotStateNormalVip = state;
}

// Stores which reward a claim drew, the field the VIP column reads to show its result.
void TaskWindowItemController::SaveStub(const TaskCFG* taskCfg, TaskRewardType type) {
    TaskHotDataItem* record = nullptr;
    if (taskCfg && Records() && Records()->GetTask(taskCfg->_taskID, record))
        record->_taskRewardType = type;
}

void TaskWindowItemController::OnRefreshFreeADCardsCount() {
    DataManager* data = DataManager::Instance();
    if (_tex_freeADCardsCount && data)
        _tex_freeADCardsCount->SetText(
            std::to_string(data->localSaveStruct.PlayerBasicDataAsset.freeAdvertising));
}

QV_COMPONENT(TaskWindowItemController);
