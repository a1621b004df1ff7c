#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/TC_ChatControl.h"
#include "level/tasks/AT_IssueTask.h"

class AT_Task5_FZJZ_HRB;
class TC_Game1_FZJZ_JZXXL_HRB;

// The paper-cut panel (slot 5, no giver): its paper-cut button opens the
// pairs window, whose win shows the task's souvenir in the panel. While the
// window is open the scene's listed colliders are off and the little
// train's giver (slot 13) answers no taps.
class TC_Game1_FZJZ_HRB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_FZJZ_HRB>& f);

    static constexpr int kSlot = 5;
    static constexpr int kFinishedTextID = 20026;

    void Z_Btnclick_OpenWindow();
    void GameSuc();

    engine::Handle<TC_Game1_FZJZ_JZXXL_HRB> gameJZ;
    engine::Handle<TC_ChatControl> control;
    engine::Handle<engine::Button> button_jianzhi;
    engine::Handle<AT_Task5_FZJZ_HRB> aT_Task5_FZJZ_HRB;
    engine::Handle<AT_IssueTask> aT_Task13_BLG_HRB;
    bool isFirst = false;  // the window was prepared
    bool isGameOver = false;

private:
    int Slot() const;
    // The train giver's box and head-icon box off (false) or back as they
    // were (true).
    void SetTriggerBoxes(bool on);

    std::array<bool, 2> triggerBoxWas_{true, true};
};
