#pragma once

#include "cities/GD/AT_OpenerTask_GD.h"
#include "engine/content/FieldKinds.h"

// The six-digit lock: once accepted, the door element opens panel 0, a lock
// of six digit wheels (Game0_JQMD_GD) that opens at 1, 7, 5, 8, 7, 1.
class AT_Task00_JQMD_GD : public AT_OpenerTask_GD {
public:
    static void Describe(engine::Fields<AT_Task00_JQMD_GD>& f);

    static constexpr int kGameID = 0;

    AT_Task00_JQMD_GD() : AT_OpenerTask_GD(kGameID) {}
};
