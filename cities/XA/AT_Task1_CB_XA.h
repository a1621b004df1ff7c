#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/IElmement.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The combination lock (slot 1): the lock `ele` shows from the level's
// start but opens its panel (gameID 1) only once the giver's request is
// accepted; the win hides it; a failed task shuts it and its panel.
class AT_Task1_CB_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task1_CB_XA>& f);

    static constexpr int kGameID = 1;

    void InitTask() override;
    void TriggerTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    engine::Handle<IElmement> ele;  // the lock in the scene
    engine::Handle<BaseGamePanel> tc;
    // Set by the lock's panel: its game ends with the task (skip hidden, closed).
    std::function<void()> onGameFail;

private:
    ::ElementContent* Lock() const;
};
