#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/BaseGamePanel.h"

// The crosstalk stage's panel (gameID 10): it only shows its poster.
class Game10_XH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game10_XH>& f);
};
