#include "cities/DH/LevelSceneMananger_DH.h"

// The guide manager does not exist yet, so there is no guide step to start.
void LevelSceneMananger_DH::StartGuideCompleteCollect() {}
