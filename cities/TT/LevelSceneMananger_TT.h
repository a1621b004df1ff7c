#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// The rice terraces' level manager: the base one; the place's code addresses
// it by this type (the greetings wait for the level's common resources).
class LevelSceneMananger_TT : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_TT>& f);

    // Runs `action` once the common resources have loaded; never after a failed load.
    void AddLevelCommomHandel(std::function<void()> action) override;
};
