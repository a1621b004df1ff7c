#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// Swaps two objects from wired taps: Z_Open shows openWin and hides
// closeWin, Z_Close the reverse. Repeating a call changes nothing.
class OpenWin : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OpenWin>& f);

    void Z_Open();
    void Z_Close();

    engine::Handle<engine::Node> openWin;
    engine::Handle<engine::Node> closeWin;
};
