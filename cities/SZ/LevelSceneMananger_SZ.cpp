/*
 * Adds no behaviour of its own; it describes the base and registers the type.
 */
#include "cities/SZ/LevelSceneMananger_SZ.h"

#include "engine/content/ComponentTypes.h"

void LevelSceneMananger_SZ::Describe(engine::Fields<LevelSceneMananger_SZ>& f) {
    f.Base<LevelSceneMananger>();
}

QV_COMPONENT(LevelSceneMananger_SZ);
