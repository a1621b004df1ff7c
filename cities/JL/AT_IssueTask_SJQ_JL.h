#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The water-temperature giver: once the request is accepted, its scene
// trigger opens the cups panel (gameID 0) until slot 0 is done.
class AT_IssueTask_SJQ_JL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SJQ_JL>& f);

    static constexpr int kGameID = 0;
    static constexpr int kSlot = 0;

    // Bound in the scene.
    void ClickTrigger();

    engine::Handle<BaseGamePanel> game0_SJQ_JL;
    bool isTriggerTask = false;

protected:
    void OnTriggerGranted() override { isTriggerTask = true; }
};
