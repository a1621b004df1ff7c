/*
 * Fills the daily-task window: the base class's InitWindow runs first, then the list controller
 * gets the daily task count and does the drawing and the rows. Without a list only an error is
 * logged.
 */
#include "hall/tasks/TaskWindowController.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void TaskWindowController::Describe(engine::Fields<TaskWindowController>& f) {
    f.Base<HallWindowBase>();
    f.Field("_itemsController", &TaskWindowController::_itemsController);
    f.Field("_maxItemCount", &TaskWindowController::_maxItemCount, engine::Count());
}

void TaskWindowController::InitWindow() {
    HallWindowBase::InitWindow();
    if (TaskWindowItemController* items = _itemsController.Get())
        items->Initialize(_maxItemCount);
    else
        engine::Log::Error("TaskWindowController: 没有任务列表");
}

QV_COMPONENT(TaskWindowController);
