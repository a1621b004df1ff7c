#include "level/LevelSceneMananger.h"
