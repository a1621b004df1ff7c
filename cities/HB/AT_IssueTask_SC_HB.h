#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class Game6_FGJX_HB;

// A task started from a button (or its giver): each start asks the bar for
// the task's slot (a given task only refreshes its count); the button also
// closes the hotel and opens the panel with gameID 0. No bubble, no items.
// Hebei's scene places it on no slot and no button: nothing of the city
// ends it, and it would hold a bar slot for good.
class AT_IssueTask_SC_HB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SC_HB>& f);

    static constexpr int kGameID = 0;

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // Wired to a button.
    void OnClickTrigger();

    engine::Handle<Game6_FGJX_HB> game6_FGJX_HB;
    bool isTriggerTask = false;
};
