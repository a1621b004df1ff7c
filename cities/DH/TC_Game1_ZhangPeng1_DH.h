#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_TY_DH;

// The first tent (gameID 0): a button over the hidden item of the slot-6
// task; the button's first child carries that item.
class TC_Game1_ZhangPeng1_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_ZhangPeng1_DH>& f);

    static constexpr int kGameID = 0;

    // The button's handler: finds the task's item once the task runs.
    void ClickCollectItem();
    // Button and the item's tap box on or off together.
    void IsOpenClick(bool isOpen);

    engine::Handle<AT_IssueTask_TY_DH> taskComp;
    engine::Handle<engine::Button> clickBtn;
};
