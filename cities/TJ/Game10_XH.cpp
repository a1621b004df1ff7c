/*
 * Registers the panel on top of BaseGamePanel and adds no behaviour.
 */
#include "cities/TJ/Game10_XH.h"

#include "engine/content/ComponentTypes.h"

void Game10_XH::Describe(engine::Fields<Game10_XH>& f) {
    f.Base<BaseGamePanel>();
}

QV_COMPONENT(Game10_XH);
