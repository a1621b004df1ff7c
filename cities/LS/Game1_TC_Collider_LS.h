#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/physics2d/TriggerListener2D.h"

// The pointer game's zone sensor: isShow while the pointer touches the zone.
class Game1_TC_Collider_LS : public engine::Behaviour, public engine::TriggerListener2D {
public:
    static void Describe(engine::Fields<Game1_TC_Collider_LS>& f);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    bool isShow = false;
};
