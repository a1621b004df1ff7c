#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "platform/SDKFlow.h"

// Flow 7: asks the server for its copy of the save and decides whether it
// replaces the one loaded from the device (DecideCloudSave). A copy is
// adopted only when it reads as a whole save; a reply the rule would not
// take from never stops the start-up, whatever its shape.
class SetDataFlow : public SDKFlow {
public:
    static constexpr float kTimeoutSeconds = 3;

    std::string_view flowName() const override { return "SetDataFlow"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;

    // {"playerId":..,"gameId":..,"channelId":..}
    std::string GetGetPlayerInfoStr() const;
    engine::Routine GetNetPlayerInfo();
};
