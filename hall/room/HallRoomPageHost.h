#pragma once

#include "engine/core/Callback.h"

// What the page strip needs of the hall service: the two events it wires
// to and the page operations it calls at the end of a swipe or a tap. The
// hall service implements it (its GoTo operations and its two events); the
// dispatcher finds it on the component its scene references.
class HallRoomPageHost {
public:
    virtual ~HallRoomPageHost() = default;

    virtual void GoToChooseArea() = 0;
    virtual void GoToEconomicArea() = 0;
    virtual void GoToTheaterArea() = 0;

    // OnHallRoomPageRegister: raised first when the hall starts, before any
    // page is placed.
    virtual engine::Callback<>& PageRegisterEvent() = 0;
    // OnDirectLocationPage: a page (1 economic area, 2 city map, 3 theater)
    // to place at once.
    virtual engine::Callback<int>& DirectLocationPageEvent() = 0;
};
