#pragma once

#include "economy/rewardgame/RewardGameBtns.h"
#include "economy/rewardgame/RewardGamePaiControl.h"
#include "economy/rewardgame/RewardGameRewardInfoControl.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The incentive card game's panel: its cards, reward slots and claim
// buttons, under the bet multiplier of the latest unlocked city.
class RewardGameTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGameTC>& f);

    void OnCreate() override;
    void InitGame() { nowTurn = 0; }

    float GetNowLevelBet() const { return nowLevelBet; }
    int GetNowTurn() const { return nowTurn; }

    engine::Handle<RewardGamePaiControl> paiControl;
    engine::Handle<RewardGameRewardInfoControl> rewardControl;
    engine::Handle<RewardGameBtns> btnControl;

private:
    float nowLevelBet = 1;
    int nowTurn = 0;
};
