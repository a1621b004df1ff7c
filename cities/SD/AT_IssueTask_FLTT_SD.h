#pragma once

#include "cities/SD/AT_PanelOpenerTask_SD.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"

class TC_Game5_FLTT_SD;

// The water pouring: once accepted, the opener (its 2D box `winTrigger`)
// opens the buckets' panel.
class AT_IssueTask_FLTT_SD : public AT_PanelOpenerTask_SD {
public:
    static void Describe(engine::Fields<AT_IssueTask_FLTT_SD>& f);

    engine::BoxCollider2D* OpenerBox() const override { return winTrigger.Get(); }
    BaseGamePanel* Panel() const override;

    engine::Handle<engine::BoxCollider2D> winTrigger;
    engine::Handle<TC_Game5_FLTT_SD> tC_Game5_FLTT_SD;
};
