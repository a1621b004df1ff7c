#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Anhui's level manager: while the tapping task of slot 3 runs in a bar
// slot, every countdown that runs out fails its task at once, with no offer
// of extra time (the tapping task has its own retry).
class LevelSceneMananger_AH : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_AH>& f);

    static constexpr int kTappingSlot = 3;

    bool JuageIsGameOver() override;
};
