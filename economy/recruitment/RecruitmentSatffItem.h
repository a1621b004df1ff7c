#pragma once

#include "engine/anim/ArmaturePlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// A staff figure: its look id and its skeletal figure. Scene part.
class RecruitmentSatffItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecruitmentSatffItem>& f);

    int _staffID = 0;  // look id, 0-15
    engine::Handle<engine::ArmaturePlayer> _armature;
};
