/*
 * Moves the runner sideways while the button is held: the press and release handlers only set
 * isDown, and OnUpdate does the moving.
 */
#include "cities/SD/TC_WQGJ_Btn_SD.h"

#include "cities/SD/PlanarBody_SD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"

void TC_WQGJ_Btn_SD::Describe(engine::Fields<TC_WQGJ_Btn_SD>& f) {
    f.Field("direction", &TC_WQGJ_Btn_SD::direction);
    f.Field("player", &TC_WQGJ_Btn_SD::player);
}

void TC_WQGJ_Btn_SD::OnPress(engine::PointerData& data) {
    (void)data;
    isDown = true;
}

void TC_WQGJ_Btn_SD::OnRelease(engine::PointerData& data) {
    (void)data;
    isDown = false;
}

void TC_WQGJ_Btn_SD::OnUpdate() {
    if (!isDown) return;
    // Scaled by frame time: direction -2 over 0.02 s moves -0.04 units.
    if (PlanarBody_SD* body = player.Get())
        body->Translate({direction * engine::Time::DeltaTime(), 0});
}

QV_COMPONENT(TC_WQGJ_Btn_SD);
