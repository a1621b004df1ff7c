/*
 * Sets the page total and the button's scale together so that the two stay in step; hiding is a
 * zero scale that leaves the node's active flag alone, and either reference may be unset.
 */
#include "hall/room/HallRoomTheaterTurn.h"

#include "engine/content/ComponentTypes.h"

void HallRoomTheaterTurn::Describe(engine::Fields<HallRoomTheaterTurn>& f) {
    f.Field("_pageDrag", &HallRoomTheaterTurn::_pageDrag);
    f.Field("_obj_ButtonGoToTheater", &HallRoomTheaterTurn::_obj_ButtonGoToTheater);
}

void HallRoomTheaterTurn::TurnOn() {
    if (_pageDrag) _pageDrag->SetTotalPage(3);
    if (_obj_ButtonGoToTheater) _obj_ButtonGoToTheater->SetLocalScale({-1, 1, 1});
}

void HallRoomTheaterTurn::TurnOff() {
    if (_pageDrag) _pageDrag->SetTotalPage(2);
    if (_obj_ButtonGoToTheater) _obj_ButtonGoToTheater->SetLocalScale({0, 0, 0});
}

QV_COMPONENT(HallRoomTheaterTurn);
