#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// The task manager of QH (青海): after the framework has started every
// unfinished slot, InitTask puts back what the place's tasks show across
// visits, one hook a slot, as the tasks that need one come.
class ATBaseMananger_QH : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_QH>& f);

    void InitTask() override;
};
