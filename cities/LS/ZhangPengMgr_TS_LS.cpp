/*
 * Keeps the open doors in order of opening and closes the oldest when one too many is added.
 */
#include "cities/LS/ZhangPengMgr_TS_LS.h"

#include "cities/LS/OpenDoor_TS_LS.h"
#include "engine/content/ComponentTypes.h"

void ZhangPengMgr_TS_LS::Describe(engine::Fields<ZhangPengMgr_TS_LS>& f) {
    (void)f;
}

void ZhangPengMgr_TS_LS::AddDoorAndCloseLastDoor(OpenDoor_TS_LS& openDoor) {
    openDoors.emplace_back(&openDoor);
    // With two doors listed, a third makes three, so the front one is closed and dropped; fewer
    // doors return here.
    if (static_cast<int>(openDoors.size()) != kMostOpen + 1) return;
    if (OpenDoor_TS_LS* oldest = openDoors.front().Get()) oldest->CloseDoor();
    openDoors.erase(openDoors.begin());
}

QV_COMPONENT(ZhangPengMgr_TS_LS);
