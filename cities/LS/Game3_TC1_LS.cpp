/*
 * Wires each answer button to report whether its index equals kRight.
 */
#include "cities/LS/Game3_TC1_LS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void Game3_TC1_LS::Describe(engine::Fields<Game3_TC1_LS>& f) {
    f.Base<Game3_TC_LS>();
    f.Field("select_btns", &Game3_TC1_LS::select_btns);
}

void Game3_TC1_LS::InitTC(TC_Game3_WZJQ_LS& panel) {
    Game3_TC_LS::InitTC(panel);
    // The base set-up above runs on every call and so resets isOpened; isInit spares only the
    // buttons a second wiring.
    if (isInit) return;
    isInit = true;
    for (int i = 0; i < static_cast<int>(select_btns.size()); ++i)
        if (engine::Button* b = select_btns[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Answer(i == kRight); }));
}

QV_COMPONENT(Game3_TC1_LS);
