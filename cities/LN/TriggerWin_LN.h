#pragma once

#include "engine/content/FieldKinds.h"
#include "level/TriggerDoor.h"

// A scene button of Liaoning that opens the panel of its gameID
// (sceneindex) when tapped (Z_Door, bound in the scene), whatever the
// panel's task is doing: a game played before its task runs counts nothing.
class TriggerWin_LN : public TriggerDoor {
public:
    static void Describe(engine::Fields<TriggerWin_LN>& f);
};
