#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Suzhou's level manager: the base one, under the place's own type.
class LevelSceneMananger_SZ : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_SZ>& f);
};
