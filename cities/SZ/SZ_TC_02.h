#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class SZ_AT02;

// Panel 2 (gameID 2), a viewing panel the value guess's door opens at any
// time. Its task locks its close from the completion to the taking of the
// souvenir.
class SZ_TC_02 : public BaseGamePanel {
public:
    static void Describe(engine::Fields<SZ_TC_02>& f);

    engine::Handle<SZ_AT02> task02;

protected:
    AT_TaskBase* PanelTask() const override;
};
