#pragma once

#include "cities/HK/TC5_AT3_TrunInfo_HK.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"

// The needle gauge: a needle turns 0 -> 70 -> -70 -> 0 degrees instead of a
// pointer sliding; an angle above 180 reads as angle - 360.
class TC5_AT3_TrunInfo1_HK : public TC5_AT3_TrunInfo_HK {
public:
    static void Describe(engine::Fields<TC5_AT3_TrunInfo1_HK>& f);

    static constexpr float kAngle = 70;

    void Init(Result callback, int index) override;
    void Begin() override;
    void EndBegin() override;

    // The needle's angle as the pass test reads it, in (-180, 180].
    static float SignedAngle(float degrees);

    engine::Handle<engine::Node> trans_Rotate;
};
