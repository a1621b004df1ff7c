#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Xi'an's level manager: while the colour grid's task prepares its panel
// (the 2 s after its request), every other panel is held back; the grid's
// own (gameID 2) always opens.
class LevelMananger_XA : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelMananger_XA>& f);

    static constexpr int kAlwaysOpens = 2;

    void Click_OpenGamePanel(int gameID) override;

    bool isCanOpenOtherTC = true;
};
