#pragma once

#include "engine/content/FieldKinds.h"
#include "level/minigames/SkipHostPanel.h"

// The teahouse view (gameID 0): the guests the parrot overheard and the
// parrot itself; it carries the quiz's paid skip while the quiz runs.
class TC_Game0_CG_FHGZ : public SkipHostPanel {
public:
    static void Describe(engine::Fields<TC_Game0_CG_FHGZ>& f);
};
