/*
 * Routes taps on scene elements to panels, with a small state machine in front of button 0.
 * OnStart binds each button with its index, which ClickButton uses to look up idxs. AT_6_State
 * decides whether a tap on button 0 swaps the reveal objects or opens a panel.
 */
#include "cities/EMS/Game_EMS.h"

#include <string>

#include "cities/EMS/SlotDone_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

using engine::Log;

void Game_EMS::Describe(engine::Fields<Game_EMS>& f) {
    f.Field("buttons", &Game_EMS::buttons);
    f.Field("idxs", &Game_EMS::idxs);
    f.Field("AT_6_Gameobjects", &Game_EMS::AT_6_Gameobjects);
    f.Field("AT_6_State", &Game_EMS::AT_6_State);
}

void Game_EMS::OnStart() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (::ElementContent* b = buttons[i].Get())
            b->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickButton(i); })));
        else
            Log::Error("Game_EMS: 按钮" + std::to_string(i) + "未设置");
    }
    // Overrides a value loaded through Describe, and comes before the hook so that it cannot
    // overwrite kSlotDone.
    AT_6_State = kClosed;
    emsslot::WhenFinishedAtLoad(this, kRevealSlot, [this] {
        AT_6_State = kSlotDone;
        AT_6_OpenState();
    });
}

void Game_EMS::SetReveal(size_t i, bool active) {
    if (i < AT_6_Gameobjects.size())
        if (engine::Node* n = AT_6_Gameobjects[i].Get()) n->SetActive(active);
}

void Game_EMS::AT_6_OpenState() {
    for (size_t i = 0; i < AT_6_Gameobjects.size(); ++i) SetReveal(i, false);
}

void Game_EMS::ClickButton(int index) {
    // Only kClosed is caught here, so with slot 6 finished at load even the first tap on button 0
    // opens its panel. This tap returns before idxs is read.
    if (index == 0 && AT_6_State == kClosed) {
        SetReveal(0, false);
        SetReveal(1, true);
        AT_6_State = kOpened;
        return;
    }
    if (index < 0 || index >= static_cast<int>(idxs.size())) {
        Log::Error("Game_EMS: 按钮" + std::to_string(index) + "没有GameID");
        return;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(idxs[index]);
}

QV_COMPONENT(Game_EMS);
