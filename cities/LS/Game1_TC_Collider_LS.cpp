/*
 * Turns trigger enter and exit into one flag, whichever collider causes them; TC_Game1_ZX_LS reads
 * it on a stop and clears it between floors.
 */
#include "cities/LS/Game1_TC_Collider_LS.h"

#include "engine/content/ComponentTypes.h"

void Game1_TC_Collider_LS::Describe(engine::Fields<Game1_TC_Collider_LS>& f) {
    (void)f;
}

void Game1_TC_Collider_LS::OnTriggerEnter2D(engine::Collider2D& other) {
    (void)other;
    isShow = true;
}

void Game1_TC_Collider_LS::OnTriggerExit2D(engine::Collider2D& other) {
    (void)other;
    isShow = false;
}

QV_COMPONENT(Game1_TC_Collider_LS);
