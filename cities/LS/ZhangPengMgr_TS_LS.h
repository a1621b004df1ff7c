#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class OpenDoor_TS_LS;

// The doors of one tent group (its children): at most two stand open;
// opening a third closes the one opened first.
class ZhangPengMgr_TS_LS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ZhangPengMgr_TS_LS>& f);

    static constexpr int kMostOpen = 2;

    void AddDoorAndCloseLastDoor(OpenDoor_TS_LS& openDoor);

    std::vector<engine::Handle<OpenDoor_TS_LS>> openDoors;  // oldest first
};
