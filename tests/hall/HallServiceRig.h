#pragma once

// The hall service with the player-info bar it spends through, as the hall
// scene holds them, for the tests of windows that grant or spend.

#include "engine/core/Node.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/PlayerInfoService.h"

namespace hallrig {

inline HallRoomService* MakeHallService() {
    engine::Node* hall = engine::Node::Create("HallRoomService");
    HallRoomService* service = hall->AddComponent<HallRoomService>();
    service->_PlayerInfoService = hall->AddComponent<PlayerInfoService>();
    return service;
}

}  // namespace hallrig
