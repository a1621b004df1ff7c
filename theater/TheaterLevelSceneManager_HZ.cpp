#include "theater/TheaterLevelSceneManager_HZ.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(TheaterLevelSceneManager_HZ);
