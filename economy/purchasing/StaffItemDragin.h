#pragma once

#include "engine/anim/ArmaturePlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// An animated staff figure of one look, shown in a purchasing slot.
class StaffItemDragin : public engine::Behaviour {
public:
    static void Describe(engine::Fields<StaffItemDragin>& f);

    int _id = 0;  // look id
    engine::Handle<engine::ArmaturePlayer> _ArmatureComponent;
};
