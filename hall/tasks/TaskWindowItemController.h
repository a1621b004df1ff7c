#pragma once

#include <string>
#include <vector>

#include "data/TaskHotDataAsset.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "hall/tasks/TaskWindowDoubleItemView.h"
#include "hall/tasks/TaskWindowItemSprites.h"

class TaskCFG;
class TaskCFGDataAssset;

// The daily-task window's list: the day's rule (a new draw on a new day or
// with none saved), then one row per task, made from the row template on
// the first build and reused later. A later build with fewer tasks hides
// the rows left over; one with more makes the rows it lacks.
class TaskWindowItemController : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskWindowItemController>& f);

    static constexpr float kGrowTime = 0.2f;

    void OnCreate() override;
    void Initialize(int maxCount);
    void NewDayLogic();
    void NormalLogic();
    // True on a new day (or before any draw); the stamp then becomes today.
    bool CheckIsNextDay();
    void ChangeTaskHotState(const TaskCFG* taskCfg, TaskGetType getType, TaskHotState state);
    void SaveStub(const TaskCFG* taskCfg, TaskRewardType type);
    void OnRefreshFreeADCardsCount();
    // The rows shown now, in task order.
    std::vector<TaskWindowDoubleItemView*> ShownRows() const;

    int _maxRepeatCount = 6;
    TaskWindowItemSprites itemSprites;
    std::string _targetView;  // content key of the row template
    engine::Handle<engine::Node> _targetTransform;
    engine::Handle<engine::Text> _tex_freeADCardsCount;
    std::vector<engine::Handle<TaskWindowDoubleItemView>> _itemViews;
    std::vector<const TaskCFG*> _cacheTaskCfgs;
    std::vector<TaskHotDataItem> _cacheTaskHotDataItems;
    int _maxItemCount = 0;

private:
    TaskHotDataAsset* Records();
    engine::Routine CreateItemview();
    TaskWindowDoubleItemView* MakeRow();

    TaskCFGDataAssset* table_ = nullptr;
    TaskHotDataAsset* records_ = nullptr;
};
