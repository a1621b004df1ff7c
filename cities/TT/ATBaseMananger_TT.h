#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// The rice terraces' task manager: after the framework has started every
// unfinished slot, it puts back what the place's tasks show across visits.
class ATBaseMananger_TT : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_TT>& f);

    static constexpr int kPoleSlot = 10;  // the carrying pole's task

    void InitTask() override;
};
