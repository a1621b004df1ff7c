#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PanelGameTask.h"

// The window-order giver, who stands in the windows panel: the accepted tap
// arms the panel; from the success to the taking of the souvenir the panel
// stays open (a souvenir the bar refuses frees it).
class AT_IssueTask_XJJZ_EMS : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XJJZ_EMS>& f);
};
