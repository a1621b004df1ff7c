#include "hall/TaskWindowController.h"

#include <vector>

#include "data/DataManager.h"
#include "data/TaskCFG.h"
#include "engine/content/ComponentTypes.h"
#include "platform/TaskProxy.h"

void TaskWindowController::InitWindow() {
    HallWindowBase::InitWindow();
    DataManager* data = DataManager::Instance();
    if (!data) return;
    // The day's stamp moves first, so an empty list on a known day draws too.
    const bool newDay = TaskProxy::CheckIsNextDay();
    if (!newDay && data->localSaveStruct._taskHotDataAsset.CurrentItemCount() > 0) return;
    std::vector<TaskCFG*> drawn;
    TaskProxy::NewDayDraw(_maxItemCount, kMaxRepeatCount, drawn);
}

QV_COMPONENT(TaskWindowController);
