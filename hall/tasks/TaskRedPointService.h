#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/RedPointServiceBase.h"

// The daily-task button's red dot (on the button's TaskEntry object): lit
// while any normal column can be claimed; the VIP column does not light it.
class TaskRedPointService : public RedPointServiceBase {
public:
    static void Describe(engine::Fields<TaskRedPointService>& f);

    // False without a save.
    bool CheckPoint() override;
};
