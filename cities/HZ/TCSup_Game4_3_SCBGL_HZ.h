#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A crystal's tag in stage 3: the line it was last launched onto.
class TCSup_Game4_3_SCBGL_HZ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TCSup_Game4_3_SCBGL_HZ>& f);

    int index = -1;
};
