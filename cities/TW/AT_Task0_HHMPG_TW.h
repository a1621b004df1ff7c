#pragma once

#include "cities/TW/AT_OpenerTask_TW.h"
#include "engine/content/FieldKinds.h"

// Slot 0: the pavilion ele_GeLou opens the odd-one-out panel (gameID 0).
class AT_Task0_HHMPG_TW : public AT_OpenerTask_TW {
public:
    static void Describe(engine::Fields<AT_Task0_HHMPG_TW>& f);

    static constexpr int kSlot = 0;
    static constexpr int kGameID = 0;

    AT_Task0_HHMPG_TW() : AT_OpenerTask_TW(kGameID, kSlot) {}

    void OpenGeLouTC0() { OpenPanel(); }
};
