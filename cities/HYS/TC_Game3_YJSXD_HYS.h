#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/SkipHostPanel.h"

// The colour tap game's host: only its paid skip; the game is the task's.
class TC_Game3_YJSXD_HYS : public SkipHostPanel {
public:
    static void Describe(engine::Fields<TC_Game3_YJSXD_HYS>& f);
};
