#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Harbin's level manager: the base one, with the place's values kept in the
// city's own level record.
class LevelSceneMananger_HRB : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_HRB>& f) {
        f.Base<LevelSceneMananger>();
    }
};
