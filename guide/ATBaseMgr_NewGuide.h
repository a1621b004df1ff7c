#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"

// The tutorial's task manager: slot 0 holds the first task, slot 1 the
// second; each starts until its guide flag says it was taken. The city
// set-up (refusal lines, marks, trigger limit) is not used.
class ATBaseMgr_NewGuide : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMgr_NewGuide>& f);

    void InitTask() override;
};
