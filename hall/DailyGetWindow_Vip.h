#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The daily sign-in window, least form: title, mask and back. The sign-in
// itself (its rolls, rewards and milestones) comes with the window.
class DailyGetWindow_Vip : public HallWindowBase {
public:
    static void Describe(engine::Fields<DailyGetWindow_Vip>& f) {
        f.Base<HallWindowBase>();
        f.Method("BtnCLick_OpenWindow_MuteAudio",
                 &DailyGetWindow_Vip::BtnCLick_OpenWindow_MuteAudio);
    }

    // Opens without the opening sound: the hall opens it by itself.
    void BtnCLick_OpenWindow_MuteAudio();
};
