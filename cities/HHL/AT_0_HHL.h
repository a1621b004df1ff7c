#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The stone characters and code lock (slot 0): the scene opens panel 0
// (OpenGame); the giver's acceptance starts the lock's game there, and the
// slot's time-out stops it.
class AT_0_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_0_HHL>& f);

    static constexpr int kGameID = 0;

    void TriggerTask() override;
    void TaskTimeOut() override;
    void OpenGame();

    engine::Handle<BaseGamePanel> game0;
};
