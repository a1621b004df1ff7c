#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A character of the train scene: silent until the scene gives it a tap.
class AT_TaskItem_LS : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_LS>& f);

    void OnStart() override;
};
