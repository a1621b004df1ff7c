#include "data/PlayerBasic.h"

#include <utility>

#include "engine/core/Log.h"

PlayerBasic::PlayerBasic(std::string telephone, std::string deviceId, std::string playerId,
                         std::string version, std::string uuid)
    : telephone(std::move(telephone)),
      deviceId(std::move(deviceId)),
      playerId(std::move(playerId)),
      uuid(std::move(uuid)),
      version(std::move(version)) {}

void PlayerBasic::SetTime(int64_t time) {
    engine::Log::Info("setTime" + std::to_string(time));
    this->time = time;
}
