#pragma once

#include "data/TaskHotDataAsset.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hall/tasks/ATaskWindowDoubleItem.h"

class TaskCFG;
class TaskWindowItemController;

// One daily-task row: the description, the progress as text and bar, and
// the normal and VIP claim columns side by side.
class TaskWindowDoubleItemView : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskWindowDoubleItemView>& f);

    void Initialize(TaskWindowItemController* controller, const TaskCFG* taskCfg);
    // The row again from its task's record.
    void OnRefreshView();
    void OnRefreshProcess(int current, int total, TaskHotState normal, TaskHotState vip);

    engine::Handle<engine::Text> _tex_Title;
    engine::Handle<engine::Text> _tex_Process;
    engine::Handle<ATaskWindowDoubleItem> _item_Normal;
    engine::Handle<ATaskWindowDoubleItem> _item_Vip;
    // The in-progress label, shown while the task is not complete.
    engine::Handle<engine::Node> _obj_TaskIng;
    // Progress as a fraction of the target.
    engine::Callback<float> OnTaskProcessUpdate;
    const TaskCFG* _taskCfg = nullptr;
};
