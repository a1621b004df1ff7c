#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/BaseGamePanel.h"

// The music room (gameID 3): it holds the buttons that open the dial and the
// cup windows, and nothing of its own.
class Game3_YYJB_GD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game3_YYJB_GD>& f);
};
