#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Chongqing's task manager: the framework's start of the tasks and nothing
// more (the wandering figure restores itself from the level record).
class ATBaseMananger_CQ : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_CQ>& f);
};
