#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "hall/room/HallRoomPageDrag.h"

// The theater page switch: three swipe pages and the theater button shown
// (mirrored), or two pages and the button hidden.
class HallRoomTheaterTurn : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallRoomTheaterTurn>& f);

    virtual void TurnOn();
    virtual void TurnOff();

    engine::Handle<HallRoomPageDrag> _pageDrag;
    engine::Handle<engine::Node> _obj_ButtonGoToTheater;
};
