#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Taiwan's level manager: the base one; the place's scene names it.
class LevelSceneMananger_TW : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_TW>& f);
};
