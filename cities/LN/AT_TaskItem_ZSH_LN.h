#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A piece of the swap puzzle (despite its name not a task item): index is
// the place it occupies now. Piece i of the panel's list belongs in place i.
class AT_TaskItem_ZSH_LN : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_TaskItem_ZSH_LN>& f);

    int index = 0;
};
