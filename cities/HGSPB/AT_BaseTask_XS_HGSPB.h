#pragma once

#include "cities/HGSPB/TC_Game0_XiangShui_HGSPB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The merge game's task: no giver and no items; a tap on its button opens
// the merge panel, whose win completes it. Its bar slot comes with the
// souvenir.
class AT_BaseTask_XS_HGSPB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_XS_HGSPB>& f);

    static constexpr int kSlot = 2;

    // The slot's souvenir was taken on an earlier visit.
    static bool SlotDone();
    // Called by the city's task manager after the framework started the slots.
    void Init();
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<ElementContent> button;
    engine::Handle<TC_Game0_XiangShui_HGSPB> tc_comp;
    bool isComplete = false;
};
