#pragma once

#include "cities/HRB/AT_Task14_BirdFly_HRB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The giver asks the player to chase a pigeon over three landings; the third
// landing completes the task.
class AT_Task14_XGG_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task14_XGG_HRB>& f);

    void InitTask() override;
    void ClickTriggerEle() override;
    // Time-out or failure: the pigeon stops with the task.
    void CloseTask() override;
    void GameSuc();

    engine::Handle<AT_Task14_BirdFly_HRB> bird;
};
