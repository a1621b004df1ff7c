#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/core/Behaviour.h"

// Runs the calls the scene wires to onLevelReady once the level has been set
// up (its tasks started), once per visit: the scene's way of calling a
// task's set-up that no task manager hook runs.
class LevelLoadCalls_TJ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelLoadCalls_TJ>& f);

    void OnStart() override;

    engine::AuthoredCalls onLevelReady;
};
