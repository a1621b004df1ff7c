#pragma once

#include "cities/GD/AT_OpenerTask_GD.h"
#include "engine/content/FieldKinds.h"

// The distance path: once accepted, the blackboard opens panel 1, a grid of
// dots on which a path of exactly the target length (Game1_DWQJD_GD) wins.
class AT_Task01_DWQJD_GD : public AT_OpenerTask_GD {
public:
    static void Describe(engine::Fields<AT_Task01_DWQJD_GD>& f);

    static constexpr int kGameID = 1;

    AT_Task01_DWQJD_GD() : AT_OpenerTask_GD(kGameID) {}
};
