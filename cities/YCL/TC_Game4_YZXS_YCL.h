#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "level/minigames/BaseGamePanel.h"

// The close-up of the old house's clue: a plain panel whose closing leads
// back into the panel it was opened from (backGameID), 0.35 s later.
class TC_Game4_YZXS_YCL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_YZXS_YCL>& f);

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    int backGameID = 1;

private:
    bool isOpen_ = false;  // from the opening until a closing starts
};
