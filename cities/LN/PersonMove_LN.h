#pragma once

#include "engine/content/FieldKinds.h"
#include "foundation/PersonMove.h"

// A figure of Liaoning walking its looping path: 15 s a round, after a
// whole 1 to 3 s pause from its start (Move, run when its object starts).
class PersonMove_LN : public PersonMove {
public:
    static void Describe(engine::Fields<PersonMove_LN>& f);

    static constexpr float kRoundSeconds = 15;

    PersonMove_LN() : PersonMove(kRoundSeconds) {}
};
