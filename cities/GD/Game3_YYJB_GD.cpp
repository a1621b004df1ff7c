/*
 * Registers the music room panel with nothing beyond BaseGamePanel's own fields.
 */
#include "cities/GD/Game3_YYJB_GD.h"

#include "engine/content/ComponentTypes.h"

void Game3_YYJB_GD::Describe(engine::Fields<Game3_YYJB_GD>& f) {
    f.Base<BaseGamePanel>();
}

QV_COMPONENT(Game3_YYJB_GD);
