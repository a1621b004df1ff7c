/*
 * Links the task to the ring window. Arming the task gives the button its listener, and a time-out
 * or a win takes it away again. A win comes from the ring window through GameSuc, which first
 * holds this panel open and then completes the task from the win screen's callback. The skip takes
 * the same road, since it asks the ring window to solve itself.
 */
#include "cities/HHL/Game1_AT1_HHL.h"

#include "cities/HHL/AT_1_HHL.h"
#include "cities/HHL/Game1_CirclePanel_HHL.h"
#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "foundation/startup/TipsMgr.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void Game1_AT1_HHL::Describe(engine::Fields<Game1_AT1_HHL>& f) {
    using T = Game1_AT1_HHL;
    f.Base<BaseGamePanel>();
    f.Field("circlePanel", &T::circlePanel);
    f.Field("task", &T::task);
    f.Field("btn_Click", &T::btn_Click);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

Game1_AT1_HHL::Game1_AT1_HHL() {
    defaultSlot = kSlot;
}

AT_TaskBase* Game1_AT1_HHL::PanelTask() const {
    return task.Get();
}

engine::Node* Game1_AT1_HHL::SkipButton() const {
    const Game1_CirclePanel_HHL* rings = circlePanel.Get();
    // The skip belongs to the ring window, so without that window there is none.
    return rings ? rings->skip.Get() : nullptr;
}

void Game1_AT1_HHL::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    TriggerGame();
}

void Game1_AT1_HHL::OnTaskTimeOut() {
    TimeOutFail();
}

void Game1_AT1_HHL::TriggerGame() {
    if (engine::Button* b = btn_Click.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            if (Game1_CirclePanel_HHL* rings = circlePanel.Get()) rings->OpenGame();
        }));
}

void Game1_AT1_HHL::TimeOutFail() {
    // Removed before the fail panel shows, so the rings cannot be opened while it is up.
    if (engine::Button* b = btn_Click.Get()) b->Clicked().RemoveAll();
    ShowPanelFail(kTimeOutText, -1, engine::Guard(this, [this] {
                      if (Game1_CirclePanel_HHL* rings = circlePanel.Get()) rings->CloseWindow();
                      if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                  }));
}

void Game1_AT1_HHL::GameSuc() {
    if (engine::Button* b = btn_Click.Get()) b->Clicked().RemoveAll();
    // Set before the win shows, so CloseWindow already refuses; the callback given to
    // OnSouvenirTap clears it.
    isGetSuc = true;
    hhlsteps::OnSouvenirTap(*this, PanelTask(), [this] { isGetSuc = false; });
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                            if (Game1_CirclePanel_HHL* rings = circlePanel.Get())
                                rings->CloseWindow();
                        }));
}

void Game1_AT1_HHL::SkipGame() {
    // Z_GameSuc puts the rings right and then calls GameSuc here, so nothing else is needed.
    if (Game1_CirclePanel_HHL* rings = circlePanel.Get()) rings->Z_GameSuc();
}

void Game1_AT1_HHL::CloseWindow() {
    if (!isGetSuc) {
        BaseGamePanel::CloseWindow();
        return;
    }
    if (IsOpen()) TipsMgr::Toast(kHeldText, true);
}

QV_COMPONENT(Game1_AT1_HHL);
