#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A scene element's tap (its clickEvent, "Z_Open") opens the close-up panel
// `gameID` that holds a Shanghai task's game.
class SH_PanelOpener : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SH_PanelOpener>& f);

    void Z_Open();

    int gameID = 0;
};
