#include "cities/HRB/LevelSceneMananger_HRB.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(LevelSceneMananger_HRB);
