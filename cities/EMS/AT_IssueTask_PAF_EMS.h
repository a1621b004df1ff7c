#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PanelGameTask.h"

// The pillar-order giver, who stands in the pillars panel: the accepted tap
// arms the panel (there are no items to find); from the success to the
// taking of the souvenir the panel stays open (a souvenir the bar refuses
// frees it).
class AT_IssueTask_PAF_EMS : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_PAF_EMS>& f);

    // No items to bind: the pillars are the panel's.
    void InitATItem() override {}
};
