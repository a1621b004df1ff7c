/*
 * Maps the player's identity and save stamp to JSON and sets them.
 */
#include "data/PlayerBasic.h"

#include <utility>

#include "engine/core/Log.h"

void PlayerBasic::Describe(engine::Fields<PlayerBasic>& f) {
    f.Field("telephone", &PlayerBasic::telephone);
    f.Field("deviceId", &PlayerBasic::deviceId);
    f.Field("playerId", &PlayerBasic::playerId);
    f.Field("uuid", &PlayerBasic::uuid);
    // Zero stays legal because it means never stamped.
    f.Field("time", &PlayerBasic::time, engine::AtLeast<int64_t>(0));
    f.Field("version", &PlayerBasic::version);
    f.Field("freeAdvertising", &PlayerBasic::freeAdvertising, engine::Count());
}

// Leaves time and freeAdvertising at 0; inside the initializers the names mean the parameters,
// which are moved from.
PlayerBasic::PlayerBasic(std::string telephone, std::string deviceId, std::string playerId,
                         std::string version, std::string uuid)
    : telephone(std::move(telephone)),
      deviceId(std::move(deviceId)),
      playerId(std::move(playerId)),
      uuid(std::move(uuid)),
      version(std::move(version)) {}

void PlayerBasic::SetTime(int64_t time) {
    engine::Log::Info("setTime" + std::to_string(time));
    // The parameter hides the member, so this-> is what makes the assignment reach it.
    this->time = time;
}
