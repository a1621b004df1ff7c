#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The cabinet with the code lock: no giver and no items. While the slot is
// open its entry opens the code panel (gameID 3), whose solution shows the
// souvenir and opens the cabinet; a finished slot shows it open and its
// entry does nothing.
class AT_BaseTask_GC_HGSPB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_GC_HGSPB>& f);

    static constexpr int kGameID = 3;

    void OnStart() override;
    void InitTask() override;
    using AT_TaskBase::CompleteTask;
    // The code is solved: the cabinet stands open (the panel shows the
    // souvenir itself).
    void CompleteTask();

    engine::Handle<ElementContent> entry_btn;
    engine::Handle<engine::Node> close_object;
    engine::Handle<engine::Node> open_object;
    bool isComplete = true;  // until an unfinished slot starts the task

private:
    void ShowOpen(bool open);
};
