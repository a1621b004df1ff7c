#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "platform/SDKFlow.h"

namespace engine {
class JsonValue;
}
class AdressMsg;
class GameSelfDataCFG;
class UpdateMsg;

// Flow 4: sends the version name, game id and channel id to the API server
// and keeps its one reply: the server time, the remote switches, the update
// state and the address of every other endpoint.
class VersionCheckFlow : public SDKFlow {
public:
    static constexpr float kTimeoutSeconds = 3;

    std::string_view flowName() const override { return "VersionCheckFlow"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;

    // {"VersionCheck":{"versionID":..,"gameId":..,"channelId":..}}
    std::string GetVersionCheckInfo() const;
    engine::Routine CheckCert();

    // Stores a reply into the three records. A reply that is not an object
    // reads as an empty one; every address is checked (ServerAddress) and a
    // refused one is left empty.
    static void ReadReply(const engine::JsonValue& reply, GameSelfDataCFG& gamedata,
                          UpdateMsg& updateMsg, AdressMsg& adressMsg);
};
