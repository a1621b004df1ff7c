/*
 * Registers the panel on top of BaseGamePanel and adds no behaviour.
 */
#include "cities/TJ/Game12_PYXR_TJ.h"

#include "engine/content/ComponentTypes.h"

void Game12_PYXR_TJ::Describe(engine::Fields<Game12_PYXR_TJ>& f) {
    f.Base<BaseGamePanel>();
}

QV_COMPONENT(Game12_PYXR_TJ);
