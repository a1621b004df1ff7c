#pragma once

#include "cities/SD/AT_PanelOpenerTask_SD.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"

class TC_Game3_WQGJ_SD;

// The platform survival: once accepted, the opener (its 2D box
// `winTrigger`) opens the platform game. A time-out of its bar slot stops
// the game and closes it.
class AT_IssueTask_WQGJ_SD : public AT_PanelOpenerTask_SD {
public:
    static void Describe(engine::Fields<AT_IssueTask_WQGJ_SD>& f);

    void CloseTask() override;

    engine::BoxCollider2D* OpenerBox() const override { return winTrigger.Get(); }
    BaseGamePanel* Panel() const override;

    engine::Handle<TC_Game3_WQGJ_SD> tC_Game3_WQGJ_SD;
    engine::Handle<engine::BoxCollider2D> winTrigger;
};
