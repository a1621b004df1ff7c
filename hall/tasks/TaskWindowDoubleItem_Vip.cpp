/*
 * Drives the VIP claim column, whose reward is drawn and not fixed. Until the claim it shows a
 * general promise; afterwards ChangeState swaps the images and ShowDrawn reads the drawn type from
 * the task's record. A tap by a player who is not a VIP ends in a tip.
 */
#include "hall/tasks/TaskWindowDoubleItem_Vip.h"

#include "data/DataManager.h"
#include "data/TaskCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "hall/tasks/TaskWindowItemController.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/TaskProxy.h"

void TaskWindowDoubleItem_Vip::Describe(engine::Fields<TaskWindowDoubleItem_Vip>& f) {
    f.Base<ATaskWindowDoubleItem>();
    f.Field("_img_RewardShow", &TaskWindowDoubleItem_Vip::_img_RewardShow);
}

namespace {

constexpr engine::Color kYellow{1, 0.85f, 0.2f, 1};

}  // namespace

void TaskWindowDoubleItem_Vip::Refresh() {
    const TaskRewardColdData* row = nullptr;
    // A missing reward row does not stop the promise text, which needs no amount.
    if (_taskCfg && _taskCfg->GetTaskRewardColdData(TaskGetType::Vip, row)) _rewardColdData = row;
    if (_tex_RewardShow) _tex_RewardShow->SetText(kReward);
}

void TaskWindowDoubleItem_Vip::ChangeState(TaskHotState state) {
    ATaskWindowDoubleItem::ChangeState(state);
    const bool taken = state == TaskHotState::GetReward;
    BaseLook(taken);
    ShowNode(_img_Reward.Get(), !taken);
    ShowNode(_img_RewardShow.Get(), taken);
    TaskWindowDoubleItemButtonView* view = _buttonView.Get();
    TaskWindowItemController* controller = _controller.Get();
    // White comes first because a completed column turns the label yellow, and a reused row must
    // not keep that colour.
    if (view) view->SetLabelColor(engine::Color::White());
    // Handled before the check for view and controller, since the drawn text needs neither.
    if (taken) {
        ShowDrawn();
        return;
    }
    if (!view || !controller) return;
    if (state == TaskHotState::Completed) {
        view->RefreshButtonState(controller->itemSprites.ButtonSprite(2), kDraw);
        view->SetLabelColor(kYellow);
    } else if (state == TaskHotState::Uncomplete) {
        view->RefreshButtonState(controller->itemSprites.ButtonSprite(0), kUncomplete);
    }
}

void TaskWindowDoubleItem_Vip::ShowDrawn() {
    const TaskHotDataItem* record = Record();
    if (!record) return;
    const TaskRewardType type = record->_taskRewardType;
    // Without a reward row the amount reads 0.
    const int amount = _rewardColdData ? _rewardColdData->GetTaskRewardValue(type) : 0;
    TaskWindowItemController* controller = _controller.Get();
    // Stays -1 for a type other than gold or free-ad card, which leaves text and picture alone.
    int icon = -1;
    if (type == TaskRewardType::FreeADCard) {
        if (_tex_RewardShow) _tex_RewardShow->SetText(Fill(kDrewCards, amount));
        icon = 1;
    } else if (type == TaskRewardType::Gold) {
        if (_tex_RewardShow) _tex_RewardShow->SetText(Fill(kDrewGold, amount));
        icon = 0;
    }
    if (icon >= 0 && _img_RewardShow && controller)
        if (engine::SpritePtr sprite = controller->itemSprites.RewardSprite(icon))
            _img_RewardShow->SetSprite(std::move(sprite));
}

void TaskWindowDoubleItem_Vip::Btn_Click() {
    if (RefuseClick()) return;
    engine::Log::Info("当前任务完成，领奖----");
    DataManager* data = DataManager::Instance();
    // Returning here leaves the state unchanged, so the reward can still be claimed once the
    // player is a VIP.
    if (!data || !data->localSaveStruct.vipDataAsset.BecameVIP()) {
        HallRoomWindowFactory::ShowTips(kNotVip);
        return;
    }
    if (_taskCfg) TaskProxy::ClaimVip(*_taskCfg);
    // ShowDrawn reads the reward type from the record, so the claim has to run before this redraw.
    ChangeState(TaskHotState::GetReward);
}

QV_COMPONENT(TaskWindowDoubleItem_Vip);
