/*
 * Keeps a panel open between its task's completion and the tap on the souvenir. OnCreate hooks
 * TaskFinish to the task's onCompleted; TaskFinish clears isSucGet and registers a tap that sets
 * it again, and CloseWindow goes through only while it is true.
 */
#include "cities/HHL/Game8_AT8_HHL.h"

#include "cities/HHL/AT_8_HHL.h"
#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/startup/TipsMgr.h"

void Game8_AT8_HHL::Describe(engine::Fields<Game8_AT8_HHL>& f) {
    f.Base<BaseGamePanel>();
    f.Field("task", &Game8_AT8_HHL::task);
}

Game8_AT8_HHL::Game8_AT8_HHL() {
    defaultSlot = 8;
}

AT_TaskBase* Game8_AT8_HHL::PanelTask() const {
    return task.Get();
}

void Game8_AT8_HHL::OnCreate() {
    BaseGamePanel::OnCreate();
    if (AT_8_HHL* t = task.Get()) t->onCompleted = engine::Guard(this, [this] { TaskFinish(); });
}

void Game8_AT8_HHL::TaskFinish() {
    isSucGet = false;
    hhlsteps::OnSouvenirTap(*this, PanelTask(), [this] { isSucGet = true; });
}

void Game8_AT8_HHL::CloseWindow() {
    if (isSucGet) {
        BaseGamePanel::CloseWindow();
        return;
    }
    // The toast is only for a panel on screen.
    if (IsOpen()) TipsMgr::Toast(kHeldText, false);
}

QV_COMPONENT(Game8_AT8_HHL);
