#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/BaseGamePanel.h"

// The show's panel (gameID 12): it only shows its poster.
class Game12_PYXR_TJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game12_PYXR_TJ>& f);
};
