/*
 * Ties a choice window to its panel: InitTC stores the panel and clears isOpened, OpenWindow shows
 * the window, and Answer hides it and passes the result on.
 */
#include "cities/LS/Game3_TC_LS.h"

#include "cities/LS/TC_Game3_WZJQ_LS.h"
#include "engine/content/ComponentTypes.h"

void Game3_TC_LS::Describe(engine::Fields<Game3_TC_LS>& f) {
    (void)f;
}

void Game3_TC_LS::InitTC(TC_Game3_WZJQ_LS& panel) {
    parentTC_comp = &panel;
    isOpened = false;
}

void Game3_TC_LS::OpenWindow() {
    GetNode()->SetActive(true);
    isOpened = true;
}

void Game3_TC_LS::Answer(bool right) {
    // isOpened stays set: the window waits for the next set-up.
    GetNode()->SetActive(false);
    TC_Game3_WZJQ_LS* panel = parentTC_comp.Get();
    if (!panel) return;
    // CloseTC comes first, so Answered runs after the panel's own closing step.
    panel->CloseTC();
    panel->Answered(*this, right);
}

QV_COMPONENT(Game3_TC_LS);
