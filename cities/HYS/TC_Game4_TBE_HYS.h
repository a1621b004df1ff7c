#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/SkipHostPanel.h"

// The swap and curtain game's host: only its paid skip; the game is the task's.
class TC_Game4_TBE_HYS : public SkipHostPanel {
public:
    static void Describe(engine::Fields<TC_Game4_TBE_HYS>& f);
};
