/*
 * Registers this level as its own component type with the base level's fields.
 */
#include "theater/TheaterLevelSceneManager_HZ.h"

#include "engine/content/ComponentTypes.h"

void TheaterLevelSceneManager_HZ::Describe(engine::Fields<TheaterLevelSceneManager_HZ>& f) {
    f.Base<TheaterLevelSceneManager>();
}

QV_COMPONENT(TheaterLevelSceneManager_HZ);
