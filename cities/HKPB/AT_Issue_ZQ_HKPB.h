#pragma once

#include "cities/HKPB/AT_GiverPanelTask_HKPB.h"
#include "engine/content/FieldKinds.h"

// The war-chess task: accepted at its giver like any giver task; each
// later giver tap opens the duel, panel 2 (TC_Game2_ZhanQi_HKPB).
class AT_Issue_ZQ_HKPB : public AT_GiverPanelTask_HKPB {
public:
    static void Describe(engine::Fields<AT_Issue_ZQ_HKPB>& f);

    static constexpr int kGameID = 2;

    AT_Issue_ZQ_HKPB() : AT_GiverPanelTask_HKPB(kGameID) {}
};
