#pragma once

#include "foundation/MonoSingleton.h"

// The hub of a city scene, one per scene. So far it only carries the city id
// that scene components read; the load sequence comes with level play.
class LevelSceneMananger : public MonoSingleton<LevelSceneMananger> {
public:
    int levelID = 0;  // city id of this scene, 0 to 33
};
