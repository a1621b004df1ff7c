#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The claw machine (slot 4): its acceptance locks the level to panel 4,
// which opens by itself 2.5 s later.
class AT_4_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_4_HHL>& f);

    static constexpr int kGameID = 4;

    void TriggerTask() override;
};
