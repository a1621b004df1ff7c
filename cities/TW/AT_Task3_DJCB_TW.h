#pragma once

#include "cities/TW/AT_OpenerTask_TW.h"
#include "engine/content/FieldKinds.h"

// Slot 3: the element ele opens the one-stroke path panel (gameID 2).
class AT_Task3_DJCB_TW : public AT_OpenerTask_TW {
public:
    static void Describe(engine::Fields<AT_Task3_DJCB_TW>& f);

    static constexpr int kSlot = 3;
    static constexpr int kGameID = 2;

    AT_Task3_DJCB_TW() : AT_OpenerTask_TW(kGameID, kSlot) {}

    void EnterScene() { OpenPanel(); }
};
