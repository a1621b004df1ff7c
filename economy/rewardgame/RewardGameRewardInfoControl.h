#pragma once

#include <utility>
#include <vector>

#include "economy/rewardgame/RewardGameRewardItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

// The card game's reward slots: each reward kind found sums up in one slot,
// a new kind takes the first free one.
class RewardGameRewardInfoControl : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGameRewardInfoControl>& f);

    void InitRewardItem();
    // Refused, after an error log, when the kind has no slot and none is free.
    void GetReward(int rewardID, int rewardCount);
    // The first slot holding that kind; none.
    RewardGameRewardItem* GetRewardGameItem(int rewardID) const;
    // (kinds, totals) of the used slots in slot order.
    std::pair<std::vector<int>, std::vector<int>> GetGameReward() const;

    std::vector<engine::Handle<RewardGameRewardItem>> rewardItems;
    std::vector<engine::SpritePtr> sprite_Icons;  // by reward id
    engine::Handle<RewardGameRewardItem> nowAddItem;
};
