#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The hall's daily-task button: its one listener opens the daily-task window.
class TaskEntry : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskEntry>& f);

    void OnCreate() override;
    void OpenTaskWindow();

    engine::Handle<engine::Button> button;
};
