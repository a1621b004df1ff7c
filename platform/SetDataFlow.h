#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "platform/SDKFlow.h"

namespace engine {
class JsonValue;
}

// Flow 7: asks the server for its copy of the save and decides whether it
// replaces the one loaded from the device. A copy is adopted only when the
// reply is a JSON object and its "info" reads as a whole save; anything
// malformed is a failure with the retry box, never a silent success.
class SetDataFlow : public SDKFlow {
public:
    static constexpr float kTimeoutSeconds = 3;

    std::string_view flowName() const override { return "SetDataFlow"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;

    // {"playerId":..,"gameId":..,"channelId":..}
    std::string GetGetPlayerInfoStr() const;
    engine::Routine GetNetPlayerInfo();

    // "info" holds every member of the save model, each an object, and
    // reads without error.
    static bool IsWholeSave(const engine::JsonValue& info);

private:
    // Applies the decision; false when the server's copy could not be taken.
    bool Decide(bool isUseNetData, int64_t saveTime, const std::string* jsonStr);
};
