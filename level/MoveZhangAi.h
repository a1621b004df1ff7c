#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Fields.h"

// An obstacle that slides aside for good when its wired tap fires.
class MoveZhangAi : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MoveZhangAi>& f);

    static constexpr float kTargetX = 6.5f;
    static constexpr float kMoveTime = 0.5f;

    void Z_Move();
};
