#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The colour grid (slot 2): its accepted request holds every other panel
// back (the level manager's isCanOpenOtherTC) for 2 s, then opens the grid
// (gameID 2) and lets the others open again.
class AT_Task2_SDSD_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task2_SDSD_XA>& f);

    static constexpr int kGameID = 2;
    static constexpr float kOpenDelay = 2;

    void TriggerTask() override;
};
