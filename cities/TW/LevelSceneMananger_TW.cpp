/*
 * Registers the Taiwan level manager, describing only the base's fields.
 */
#include "cities/TW/LevelSceneMananger_TW.h"

#include "engine/content/ComponentTypes.h"

void LevelSceneMananger_TW::Describe(engine::Fields<LevelSceneMananger_TW>& f) {
    f.Base<LevelSceneMananger>();
}

QV_COMPONENT(LevelSceneMananger_TW);
