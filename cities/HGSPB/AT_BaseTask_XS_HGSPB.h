#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

class BaseGamePanel;

// The merge game's task: no giver and no items; a tap on its button opens
// the merge panel, whose win completes it. Its bar slot comes with the
// souvenir.
class AT_BaseTask_XS_HGSPB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_XS_HGSPB>& f);

    static constexpr int kSlot = 2;
    static constexpr int kGameID = 0;  // the merge panel

    // The slot's souvenir was taken on an earlier visit.
    static bool SlotDone();
    // Called by the city's task manager after the framework started the slots.
    void Init();
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<ElementContent> button;
    engine::Handle<BaseGamePanel> tc_comp;
    bool isComplete = false;
};
