#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

class PlanarBody_SD;

// A hold button of the platform game: while pressed, the runner moves
// `direction` units a second sideways (negative: left).
class TC_WQGJ_Btn_SD : public engine::Behaviour,
                       public engine::PressHandler,
                       public engine::ReleaseHandler {
public:
    static void Describe(engine::Fields<TC_WQGJ_Btn_SD>& f);

    void OnPress(engine::PointerData& data) override;
    void OnRelease(engine::PointerData& data) override;
    void OnUpdate() override;

    bool isDown = false;
    float direction = 0;
    engine::Handle<PlanarBody_SD> player;
};
