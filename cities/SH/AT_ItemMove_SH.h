#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics2d/TriggerListener2D.h"

class TC_Game3_SHYD_SH;

// One drop of a burst bubble: it flies along its own up direction, 2 units
// a second, until it meets a wall (a collider on a node named "wall") or a
// bubble that is not empty, which takes it.
class AT_ItemMove_SH : public engine::Behaviour, public engine::TriggerListener2D {
public:
    static void Describe(engine::Fields<AT_ItemMove_SH>& f);

    static constexpr float kSpeed = 2;
    static constexpr const char* kWallName = "wall";

    void OnUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<TC_Game3_SHYD_SH> tC_Game3_SHYD_SH;
};
