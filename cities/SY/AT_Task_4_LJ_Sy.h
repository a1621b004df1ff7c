#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The bamboo-pole dance giver: the accepted tap opens the game at once, with
// no bubble and no items. Once triggered, the giver ignores every later tap
// in the visit (the game is left only by a win, a skip or giving up).
class AT_Task_4_LJ_Sy : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_4_LJ_Sy>& f);

    void ClickTriggerEle() override;

    int gameID = 2;
};
