#pragma once

#include <cstdint>
#include <string>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// The player's identity and save stamp (save member "PlayerBasicDataAsset").
// Plain properties are the public fields themselves.
class PlayerBasic : public BaseLocalData {
public:
    // Until the platform layer fills them, the three account fields hold a
    // telephone-shaped placeholder.
    static constexpr const char* kPlaceholderNumber = "18888888888";

    PlayerBasic() = default;
    PlayerBasic(std::string telephone, std::string deviceId, std::string playerId,
                std::string version, std::string uuid);

    static void Describe(engine::Fields<PlayerBasic>& f);

    void SetTime(int64_t time);

    std::string telephone = kPlaceholderNumber;
    std::string deviceId = kPlaceholderNumber;
    std::string playerId = kPlaceholderNumber;
    std::string uuid;
    int64_t time = 0;  // game-clock Unix seconds of the last stamp; 0: never stamped here
    std::string version = "0.0.0";
    int freeAdvertising = 0;
};
