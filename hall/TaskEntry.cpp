#include "hall/TaskEntry.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void TaskEntry::OnCreate() {
    if (!button) return;
    button->ReplaceClickListeners([h = engine::Handle<TaskEntry>(this)] {
        if (h) h->OpenTaskWindow();
    });
}

void TaskEntry::OpenTaskWindow() {
    // The daily-task window comes with the hall's window factory.
    engine::Log::Warning("TaskEntry: the daily-task window is not available yet");
}

QV_COMPONENT(TaskEntry);
