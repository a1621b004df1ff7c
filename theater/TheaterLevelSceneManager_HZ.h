#pragma once

#include "engine/content/FieldKinds.h"
#include "theater/TheaterLevelSceneManager.h"

// The Hangzhou theater's level: the base level unchanged.
class TheaterLevelSceneManager_HZ : public TheaterLevelSceneManager {
public:
    static void Describe(engine::Fields<TheaterLevelSceneManager_HZ>& f);
};
