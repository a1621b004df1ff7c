#include "level/LevelCommonEffectMgr.h"
