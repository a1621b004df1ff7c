/*
 * Switches one node on or off through two methods registered by name, so they can be called
 * without a C++ caller.
 */
#include "cities/LS/Game1_Pointer_ZX_LS.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void Game1_Pointer_ZX_LS::Describe(engine::Fields<Game1_Pointer_ZX_LS>& f) {
    using T = Game1_Pointer_ZX_LS;
    f.Field("next_btn", &T::next_btn);
    // Events use this string, so it has to stay the same if the C++ method is renamed.
    f.Method("ShowButton", &T::ShowButton);
    f.Method("HideButton", &T::HideButton);
}

void Game1_Pointer_ZX_LS::ShowButton() {
    PXUtils::Show(next_btn.Get());
}

void Game1_Pointer_ZX_LS::HideButton() {
    PXUtils::Hide(next_btn.Get());
}

QV_COMPONENT(Game1_Pointer_ZX_LS);
