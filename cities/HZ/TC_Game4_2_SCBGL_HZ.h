#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_SCBGL_HZ;
class TC_Game4_2_SecondTc_SCBGL_HZ;

// Stage 2 of the chain (panel 5): its sign opens the colour-sequence
// window, with the stage's close button hidden meanwhile.
class TC_Game4_2_SCBGL_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_2_SCBGL_HZ>& f);

    void OnCreate() override;
    void Z_ClickPaizi();

    engine::Handle<AT_TaskBase_SCBGL_HZ> aT_TaskBase_SCBGL_HZ;
    engine::Handle<TC_Game4_2_SecondTc_SCBGL_HZ> tC_Game4_2_SecondTc_SCBGL_HZ;
};
