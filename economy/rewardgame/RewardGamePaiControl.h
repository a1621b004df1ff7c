#pragma once

#include <vector>

#include "economy/rewardgame/RewardGamePocker.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

// The card game's cards.
class RewardGamePaiControl : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGamePaiControl>& f);

    // Every card shows its back and takes no tap; the kinds are not dealt yet.
    void InitGamePocker(const std::vector<int>& typeList);
    // One card was chosen: no card takes a tap any more.
    void ClickPai(int index);

    std::vector<engine::Handle<RewardGamePocker>> pockers;
    std::vector<engine::SpritePtr> sprite_Icons;
};
