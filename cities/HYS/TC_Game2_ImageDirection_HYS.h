#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

enum class ImaDirection : int {
    Left = 0,
    Right = 1,
};

// The side a picture of the direction panel asks for (scene data).
class TC_Game2_ImageDirection_HYS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game2_ImageDirection_HYS>& f);

    ImaDirection direction = ImaDirection::Left;
};
