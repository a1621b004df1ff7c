#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// Opens a mini-game panel when its tap or button action fires.
class TriggerDoor : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TriggerDoor>& f);

    // Bound in the scene; a virtual call, so a place's override applies.
    void Z_Door();

    int sceneindex = 0;  // the panel's gameID
};
