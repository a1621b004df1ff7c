#pragma once

#include "engine/content/FieldKinds.h"
#include "hall/tasks/TaskWindowItemController.h"
#include "level/windows/HallWindowBase.h"

// The daily-task window. Every filling (each opening, and the hall's start)
// runs the day's rule, a new draw of `_maxItemCount` tasks on a new day or
// when none are saved, and lays out today's rows.
class TaskWindowController : public HallWindowBase {
public:
    static void Describe(engine::Fields<TaskWindowController>& f);

    void InitWindow() override;

    engine::Handle<TaskWindowItemController> _itemsController;
    int _maxItemCount = 8;  // tasks a day
};
