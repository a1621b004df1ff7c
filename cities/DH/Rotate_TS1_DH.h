#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Fields.h"

// A spinner about its own forward axis, turning only while allowed.
class Rotate_TS1_DH : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Rotate_TS1_DH>& f);

    void OnUpdate() override;

    float rotateSpeed = 0;  // degrees per second
    bool isCanRotate = false;
};
