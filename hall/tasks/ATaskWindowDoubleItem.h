#pragma once

#include <string>

#include "data/TaskHotDataAsset.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/tasks/TaskWindowDoubleItemButtonView.h"
#include "hall/tasks/TaskWindowDoubleItemFadeHelper.h"

class TaskCFG;
class TaskRewardColdData;
class TaskWindowItemController;

// One claim column of a daily-task row; the normal and the VIP column
// differ in what they show and how a tap claims.
class ATaskWindowDoubleItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ATaskWindowDoubleItem>& f);

    static constexpr const char* kUncomplete = "未完成";

    void OnCreate() override;
    void OnDestroy() override;
    virtual void Initialize(TaskWindowItemController* controller, const TaskCFG* taskCfg);
    virtual void Btn_Click() {}
    virtual void ChangeState(TaskHotState state) { _currentViewState = state; }
    virtual void Refresh() {}

    TaskHotState _currentViewState = TaskHotState::Other;
    const TaskCFG* _taskCfg = nullptr;
    engine::Handle<engine::Image> _img_GetReward;
    engine::Handle<engine::Image> _img_Reward;
    engine::Handle<engine::Text> _tex_RewardShow;
    engine::Handle<TaskWindowDoubleItemButtonView> _buttonView;
    engine::Handle<TaskWindowDoubleItemFadeHelper> _fadeHelper;
    const TaskRewardColdData* _rewardColdData = nullptr;
    engine::Handle<TaskWindowItemController> _controller;

protected:
    // The column's look shared by both kinds before their own touches.
    void BaseLook(bool taken);
    static void ShowNode(engine::Component* c, bool on);
    // The taps that claim nothing (taken, or not complete yet): logged, with
    // the tip for the latter. True when the tap was one of them.
    bool RefuseClick() const;
    // Today's record of the column's task, or nullptr.
    TaskHotDataItem* Record() const;
    static std::string Fill(std::string pattern, int value);

private:
    engine::Callback<>::Id clickId_ = 0;
};
