#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TC_DropMgr_BQLJS_HZ;

// A falling ingredient of a lane: it falls while shown and the game runs,
// is caught once in the catch window over the cone, and vanishes at the
// bottom.
class TC_Drop_BQLJS_HZ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Drop_BQLJS_HZ>& f);

    void OnCreate() override;
    void OnUpdate() override;
    // One frame's fall of `seconds` and the catch test.
    void Drop(float seconds);

    engine::Handle<TC_DropMgr_BQLJS_HZ> tC_DropMgr_BQLJS_HZ;
    float speed = 10;
    int foodType = -1;
    bool isOnlyOne = true;
};
