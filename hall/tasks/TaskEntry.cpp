/*
 * Routes a tap on the hall's task button to the daily-task window. The button's listeners are
 * replaced when the component is created; each tap then asks the window factory afresh, and a
 * missing factory or window only logs a warning.
 */
#include "hall/tasks/TaskEntry.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/windows/HallRoomWindowFactory.h"

void TaskEntry::Describe(engine::Fields<TaskEntry>& f) {
    f.Field("button", &TaskEntry::button);
}

void TaskEntry::OnCreate() {
    if (!button) return;
    button->ReplaceClickListeners(engine::Guard(this, [this] { OpenTaskWindow(); }));
}

void TaskEntry::OpenTaskWindow() {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    HallWindowBase* window = factory ? factory->GetTaskWindow() : nullptr;
    if (window)
        window->OpenWindow();
    else
        engine::Log::Warning("TaskEntry: 没有每日任务窗口");
}

QV_COMPONENT(TaskEntry);
