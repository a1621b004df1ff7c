/*
 * Mutes one opening by clearing _isPlayOpen around OpenWindow, then restores its earlier value.
 */
#include "hall/DailyGetWindow_Vip.h"

#include "engine/content/ComponentTypes.h"

void DailyGetWindow_Vip::BtnCLick_OpenWindow_MuteAudio() {
    const bool withSound = _isPlayOpen;
    _isPlayOpen = false;
    OpenWindow();
    _isPlayOpen = withSound;
}

QV_COMPONENT(DailyGetWindow_Vip);
