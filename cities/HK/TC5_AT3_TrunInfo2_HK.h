#pragma once

#include "cities/HK/TC5_AT3_TrunInfo_HK.h"
#include "engine/content/FieldKinds.h"

// The short gauge: the pointer slides over +-194 only.
class TC5_AT3_TrunInfo2_HK : public TC5_AT3_TrunInfo_HK {
public:
    static void Describe(engine::Fields<TC5_AT3_TrunInfo2_HK>& f);

    static constexpr float kShortRange = 194;

    void Begin() override;
};
