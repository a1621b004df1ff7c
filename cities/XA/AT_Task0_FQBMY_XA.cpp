/*
 * Wires the board's tap at initialisation and shuts its tap box at either ending, win or give-up,
 * through BoardOff.
 */
#include "cities/XA/AT_Task0_FQBMY_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_Task0_FQBMY_XA::Describe(engine::Fields<AT_Task0_FQBMY_XA>& f) {
    using T = AT_Task0_FQBMY_XA;
    f.Base<AT_TaskBase>();
    f.Field("ele_Game0Open", &T::ele_Game0Open);
    f.Field("trans_FinishPos", &T::trans_FinishPos);
}

void AT_Task0_FQBMY_XA::InitTask() {
    AT_TaskBase::InitTask();
    ::ElementContent* board = ele_Game0Open.Get();
    if (!board) {
        engine::Log::Error("AT_Task0_FQBMY_XA: 没有设置棋盘入口");
        return;
    }
    // The level is looked up at tap time, so a tap without one does nothing.
    board->AddL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

void AT_Task0_FQBMY_XA::CompleteTask(engine::Vec3 position) {
    engine::Node* at = trans_FinishPos.Get();
    // An unset trans_FinishPos falls back to the caller's position.
    AT_TaskBase::CompleteTask(at ? at->Position() : position);
    BoardOff();
}

void AT_Task0_FQBMY_XA::TaskManualFail() {
    BoardOff();
}

// Both endings share this; an unset board is skipped here, as InitTask has already logged it.
void AT_Task0_FQBMY_XA::BoardOff() {
    if (::ElementContent* board = ele_Game0Open.Get()) board->SetBoxState(false);
}

QV_COMPONENT(AT_Task0_FQBMY_XA);
