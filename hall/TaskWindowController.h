#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The daily-task window, least form: every filling (each opening, and the
// hall's start) runs the day's rule, a new draw of `_maxItemCount` tasks
// on a new day or when none are saved. The task rows come with the window's
// list.
class TaskWindowController : public HallWindowBase {
public:
    // At most this many of yesterday's tasks may come again.
    static constexpr int kMaxRepeatCount = 6;

    static void Describe(engine::Fields<TaskWindowController>& f) {
        f.Base<HallWindowBase>();
        f.Field("_maxItemCount", &TaskWindowController::_maxItemCount, engine::Count());
    }

    void InitWindow() override;

    int _maxItemCount = 8;  // tasks a day
};
