/*
 * Drives the normal claim column: shows the gold its reward row pays, dresses the button by state
 * and claims on a tap. The claim itself goes through TaskProxy, after which the column redraws
 * itself as taken.
 */
#include "hall/tasks/TaskWindowDoubleItem_Normal.h"

#include "data/TaskCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "hall/tasks/TaskWindowItemController.h"
#include "platform/TaskProxy.h"

void TaskWindowDoubleItem_Normal::Describe(engine::Fields<TaskWindowDoubleItem_Normal>& f) {
    f.Base<ATaskWindowDoubleItem>();
}

void TaskWindowDoubleItem_Normal::Refresh() {
    const TaskRewardColdData* row = nullptr;
    // Without a normal reward row the old text stays.
    if (!_taskCfg || !_taskCfg->GetTaskRewardColdData(TaskGetType::Normal, row)) return;
    _rewardColdData = row;
    if (_tex_RewardShow)
        _tex_RewardShow->SetText(Fill(kReward, row->GetTaskRewardValue(TaskRewardType::Gold)));
}

void TaskWindowDoubleItem_Normal::ChangeState(TaskHotState state) {
    ATaskWindowDoubleItem::ChangeState(state);
    BaseLook(state == TaskHotState::GetReward);
    TaskWindowDoubleItemButtonView* view = _buttonView.Get();
    TaskWindowItemController* controller = _controller.Get();
    if (!view || !controller) return;
    // Only the uncompleted and completed states set a button picture and label here; a taken
    // column gets its look from BaseLook above.
    if (state == TaskHotState::Uncomplete)
        view->RefreshButtonState(controller->itemSprites.ButtonSprite(0), kUncomplete);
    else if (state == TaskHotState::Completed)
        view->RefreshButtonState(controller->itemSprites.ButtonSprite(1), kClaim);
}

void TaskWindowDoubleItem_Normal::Btn_Click() {
    if (RefuseClick()) return;
    engine::Log::Info("当前任务完成，领奖----");
    // The claim comes before the look changes to taken.
    if (_taskCfg) TaskProxy::ClaimNormal(*_taskCfg);
    ChangeState(TaskHotState::GetReward);
}

QV_COMPONENT(TaskWindowDoubleItem_Normal);
