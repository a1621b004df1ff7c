#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// Stands in for the hall's delegation board in scripted runs of the test
// city: a button per grade starts a delegation of the city in find mode the
// way a commission on the board does (prices from the delegation table, the
// grade, then the city through the loading scene).
class TestDelegationDesk : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TestDelegationDesk>& f) {
        f.Method("Z_StartEasy", &TestDelegationDesk::Z_StartEasy);
        f.Method("Z_StartHard", &TestDelegationDesk::Z_StartHard);
    }

    void Z_StartEasy() { Start(0); }
    void Z_StartHard() { Start(1); }

private:
    void Start(int grade);
};
