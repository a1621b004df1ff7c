/*
 * Fills one task row from the task's table row and its saved record. Initialize binds both claim
 * columns and the title, then OnRefreshView looks the record up by task id and hands progress and
 * states to OnRefreshProcess. That passes each state to its column and raises the progress
 * fraction for listeners such as the bar.
 */
#include "hall/tasks/TaskWindowDoubleItemView.h"

#include <string>

#include "data/DataManager.h"
#include "data/TaskCFG.h"
#include "engine/content/ComponentTypes.h"

void TaskWindowDoubleItemView::Describe(engine::Fields<TaskWindowDoubleItemView>& f) {
    using V = TaskWindowDoubleItemView;
    f.Field("_tex_Title", &V::_tex_Title);
    f.Field("_tex_Process", &V::_tex_Process);
    f.Field("_item_Normal", &V::_item_Normal);
    f.Field("_item_Vip", &V::_item_Vip);
    f.Field("_obj_TaskIng", &V::_obj_TaskIng);
}

void TaskWindowDoubleItemView::Initialize(TaskWindowItemController* controller,
                                          const TaskCFG* taskCfg) {
    _taskCfg = taskCfg;
    // The columns get their controller and task before the refresh below, because their
    // ChangeState reads both.
    for (ATaskWindowDoubleItem* column : {_item_Normal.Get(), _item_Vip.Get()})
        if (column) column->Initialize(controller, taskCfg);
    if (_tex_Title && taskCfg) _tex_Title->SetText("<<" + taskCfg->TaskDiscription() + ">>");
    OnRefreshView();
}

void TaskWindowDoubleItemView::OnRefreshView() {
    DataManager* data = DataManager::Instance();
    TaskHotDataItem* record = nullptr;
    // Without a save, a task or a matching record the row keeps what it showed before.
    if (!data || !_taskCfg ||
        !data->localSaveStruct._taskHotDataAsset.GetTask(_taskCfg->_taskID, record))
        return;
    // Reading the progress completes a record that has reached its target,
    // so it comes before the states.
    const int current = record->TaskCurrentProcess();
    OnRefreshProcess(current, record->TaskTotalProcess(), record->taskHotStateNormalNormal,
                     record->taskHotStateNormalVip);
}

// A progress of 3 with a target of 5 shows "3 / 5" and raises 0.6.
void TaskWindowDoubleItemView::OnRefreshProcess(int current, int total, TaskHotState normal,
                                                TaskHotState vip) {
    if (_tex_Process)
        _tex_Process->SetText(std::to_string(current) + " / " + std::to_string(total));
    if (ATaskWindowDoubleItem* column = _item_Normal.Get()) column->ChangeState(normal);
    if (ATaskWindowDoubleItem* column = _item_Vip.Get()) column->ChangeState(vip);
    if (_obj_TaskIng) _obj_TaskIng->SetActive(normal == TaskHotState::Uncomplete);
    // A target of 0 is complete from the start: a full bar.
    OnTaskProcessUpdate.Invoke(total > 0 ? static_cast<float>(current) / total : 1.0f);
}

QV_COMPONENT(TaskWindowDoubleItemView);
