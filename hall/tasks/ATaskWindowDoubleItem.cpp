/*
 * Holds what the claim columns of a task row share: the click subscription, the common look, the
 * refusal of taps and the record lookup. Initialize stores the task and calls Refresh, and a click
 * on the button view arrives at Btn_Click. Both are virtual and empty in the base, so derived
 * columns supply the behaviour and call the helpers here.
 */
#include "hall/tasks/ATaskWindowDoubleItem.h"

#include "data/DataManager.h"
#include "data/TaskCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "hall/tasks/TaskWindowItemController.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsPopUpsWindow.h"

void ATaskWindowDoubleItem::Describe(engine::Fields<ATaskWindowDoubleItem>& f) {
    using A = ATaskWindowDoubleItem;
    f.Field("_img_GetReward", &A::_img_GetReward);
    f.Field("_img_Reward", &A::_img_Reward);
    f.Field("_tex_RewardShow", &A::_tex_RewardShow);
    f.Field("_buttonView", &A::_buttonView);
    f.Field("_fadeHelper", &A::_fadeHelper);
}

void ATaskWindowDoubleItem::OnCreate() {
    // The id is kept because OnDestroy needs it to take this one handler off the view.
    if (TaskWindowDoubleItemButtonView* view = _buttonView.Get())
        clickId_ = view->OnClick.Add(engine::Guard(this, [this] { Btn_Click(); }));
}

void ATaskWindowDoubleItem::OnDestroy() {
    if (TaskWindowDoubleItemButtonView* view = _buttonView.Get()) view->OnClick.Remove(clickId_);
}

void ATaskWindowDoubleItem::Initialize(TaskWindowItemController* controller,
                                       const TaskCFG* taskCfg) {
    // Both are stored before Refresh, so that an override can already use them.
    _controller = controller;
    _taskCfg = taskCfg;
    Refresh();
}

void ATaskWindowDoubleItem::ShowNode(engine::Component* c, bool on) {
    if (c) c->GetNode()->SetActive(on);
}

// A taken column is faded to 0.5, shows its mark and loses its button; otherwise all three are put
// back, so the same column can be refreshed either way.
void ATaskWindowDoubleItem::BaseLook(bool taken) {
    if (TaskWindowDoubleItemFadeHelper* fade = _fadeHelper.Get()) fade->Fade(taken ? 0.5f : 1);
    ShowNode(_img_GetReward.Get(), taken);
    if (TaskWindowDoubleItemButtonView* view = _buttonView.Get()) {
        if (taken)
            view->Hide();
        else
            view->Show();
    }
}

bool ATaskWindowDoubleItem::RefuseClick() const {
    if (_currentViewState == TaskHotState::GetReward) {
        engine::Log::Info("当前任务已经完成，不能点击----");
        return true;
    }
    if (_currentViewState == TaskHotState::Uncomplete) {
        engine::Log::Info("当前任务没有完成，----");
        HallRoomWindowFactory::ShowTips("任务还没有完成哦。");
        return true;
    }
    // Any state other than Completed is refused here too, without a log or a tip.
    return _currentViewState != TaskHotState::Completed;
}

TaskHotDataItem* ATaskWindowDoubleItem::Record() const {
    DataManager* data = DataManager::Instance();
    // Starts as nullptr, which is what the caller gets without data or a task, so the result must
    // be checked.
    TaskHotDataItem* record = nullptr;
    if (data && _taskCfg)
        data->localSaveStruct._taskHotDataAsset.GetTask(_taskCfg->_taskID, record);
    return record;
}

std::string ATaskWindowDoubleItem::Fill(std::string pattern, int value) {
    // Replaces the first "{0}" only, three characters long: "x{0}" with 5 gives "x5". A pattern
    // without it comes back unchanged.
    if (const size_t at = pattern.find("{0}"); at != std::string::npos)
        pattern.replace(at, 3, std::to_string(value));
    return pattern;
}

QV_COMPONENT(ATaskWindowDoubleItem);
