#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/BaseGamePanel.h"

// The incense panel: the sticks and the giver sit in it, and it cannot be
// closed between the task's success and the taking of its souvenir.
class TC_Game_1HHLFZ_SY : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game_1HHLFZ_SY>& f);

    void InitPanel() override { isInit = true; }
    // Ignored while closing is locked.
    void CloseWindow() override;
    void SetCanClsoeState(bool canClose) { isCanClose = canClose; }

    bool isCanClose = true;
};
