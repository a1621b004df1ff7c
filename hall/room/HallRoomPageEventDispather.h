#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "hall/room/HallRoomPageChanger.h"
#include "hall/room/HallRoomPageDrag.h"
#include "hall/room/HallRoomPageLocation.h"

class HallRoomPageHost;

// Wires the page strip's drag, buttons and placement to the hall service:
// the end of a swipe or a tap snaps the strip and tells the service which
// page is current; a direct placement moves the strip at once.
class HallRoomPageEventDispather : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallRoomPageEventDispather>& f);

    void OnCreate() override;
    void OnDestroy() override;

    void Register();
    void Release();
    void OnPageChage(int page);
    void OnDargEnd(int page);
    void OnLocationPage(int page);
    void OnDrag();

    engine::Handle<HallRoomPageDrag> _pageDrag;
    engine::Handle<HallRoomPageLocation> _pageLocation;
    engine::Handle<HallRoomPageChanger> _pageChanger;
    // The hall service; any component implementing HallRoomPageHost.
    engine::Handle<engine::Behaviour> _roomService;

private:
    HallRoomPageHost* Host() const;
    void DropSubscriptions();

    uint64_t registerId_ = 0;
    uint64_t dragEndId_ = 0, dragingId_ = 0, locationId_ = 0, changeId_ = 0;
};
