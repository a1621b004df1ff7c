/*
 * Connects the stage panel to its second window: a click on the sign, which belongs to that
 * window, opens it from here.
 */
#include "cities/HZ/TC_Game4_2_SCBGL_HZ.h"

#include "cities/HZ/TC_Game4_2_SecondTc_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"

void TC_Game4_2_SCBGL_HZ::Describe(engine::Fields<TC_Game4_2_SCBGL_HZ>& f) {
    using T = TC_Game4_2_SCBGL_HZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_TaskBase_SCBGL_HZ", &T::aT_TaskBase_SCBGL_HZ);
    f.Field("tC_Game4_2_SecondTc_SCBGL_HZ", &T::tC_Game4_2_SecondTc_SCBGL_HZ);
}

void TC_Game4_2_SCBGL_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    TC_Game4_2_SecondTc_SCBGL_HZ* window = tC_Game4_2_SecondTc_SCBGL_HZ.Get();
    if (engine::Button* sign = window ? window->buttonPaizi.Get() : nullptr)
        sign->Clicked().Add(engine::Guard(this, [this] { Z_ClickPaizi(); }));
}

void TC_Game4_2_SCBGL_HZ::Z_ClickPaizi() {
    TC_Game4_2_SecondTc_SCBGL_HZ* window = tC_Game4_2_SecondTc_SCBGL_HZ.Get();
    if (!window) return;
    // Hidden only after the window is known to exist; otherwise nothing would bring the close
    // button back. The callback given to OpenWindow shows it again.
    nodesteps::SetShown(obj_Close, false);
    window->OpenWindow(engine::Guard(this, [this] { nodesteps::SetShown(obj_Close, true); }));
}

QV_COMPONENT(TC_Game4_2_SCBGL_HZ);
