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

    // Whether the start-up can go on with a reply: a JSON object holding the
    // entry gate "canin" as a boolean, a number or a text. `why` says what
    // is wrong otherwise.
    static bool IsUsableReply(const engine::JsonValue& reply, std::string& why);
    // Stores a usable reply into the three records; any other stores nothing
    // and gives false. Missing members take their defaults, every address is
    // checked (ServerAddress) and a refused one is left empty, and the two
    // texts the boxes show lose their rich-text tags.
    static bool ReadReply(const engine::JsonValue& reply, GameSelfDataCFG& gamedata,
                          UpdateMsg& updateMsg, AdressMsg& adressMsg);

    static constexpr const char* kFailedText = "获取版本信息失败，请保持网络通畅！";

private:
    // Retry runs the check again, quit ends the application.
    void ShowRetryBox();
};
