#pragma once

#include <string>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

enum class RewardBoxState : int {
    ConditionsNotMet = 0,
    AchievePurchasing = 1,
    Unaccalimed = 2,
    Receive = 3,
    Other = 4,
};

// A city's souvenir thresholds, from its row of the map table: the reward
// node and recruitment open at unlockThreshold; maxCount is the city's last
// node.
struct CitySouvenirThresholds {
    int unlockThreshold = 0;
    int maxCount = 0;
};

// One city's saved progress. Records live in LevelDataAsset behind shared
// pointers, so the souvenir list a running task manager holds stays valid
// while other cities' records are added.
class LevelData {
public:
    static constexpr int kSouvenirCount = 15;

    explicit LevelData(int id = 0) : levelID(id) {}

    static void Describe(engine::Fields<LevelData>& f);
    // The stored exploration is never used: Exploration() computes it.
    void OnAfterDeserialize() { exploration = 0; }

    // Taken souvenirs over souvenir flags, 0 to 1.
    float Exploration() const;
    int GetAlreadyGetSouvenirCount() const;
    // By the city's row of the configured map table; false, after an error
    // log, before the configuration is loaded or for a city without a row.
    bool GetIsReachNode() const;
    bool GetIsCanRecuitment() const;
    bool GetIsReachNode(const CitySouvenirThresholds& row) const;
    bool GetIsCanRecuitment(const CitySouvenirThresholds& row) const;
    // The map table's thresholds, by city id; empty before the configuration
    // is loaded.
    static std::vector<CitySouvenirThresholds> MapThresholds();
    void SetAllSouGetState(bool f);

    int levelID = 0;
    std::vector<int> alreadyCollectedSpecialProductsIDs;  // absolute ids
    // Per task slot 0-14: its souvenir was taken. The task manager uses this
    // very list as its completion list.
    std::vector<bool> souvenirIsGet = std::vector<bool>(kSouvenirCount, false);
    float exploration = 0;  // always written as 0
    std::string levelInfo;  // the city's own counters: empty or one JSON object
    bool isShowCanPurchasingPanel = false;
    bool isShowCanGetRewardPanle = false;
    bool isShowCanFLashAllOrdersPanle = false;
    RewardBoxState _boxState = RewardBoxState::ConditionsNotMet;
};
