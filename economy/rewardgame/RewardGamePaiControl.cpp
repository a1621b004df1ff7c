/*
 * Applies one state to the whole hand at a time: InitGamePocker resets the cards face down,
 * ClickPai locks them after a choice. Unset card handles are skipped in both.
 */
#include "economy/rewardgame/RewardGamePaiControl.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void RewardGamePaiControl::Describe(engine::Fields<RewardGamePaiControl>& f) {
    f.Field("pockers", &RewardGamePaiControl::pockers);
    f.Field("sprite_Icons", &RewardGamePaiControl::sprite_Icons);
}

void RewardGamePaiControl::InitGamePocker(const std::vector<int>& typeList) {
    (void)typeList;
    for (const auto& card : pockers)
        if (RewardGamePocker* pocker = card.Get()) pocker->ResetDisPlay(true);
}

// The index is only logged; the chosen card is locked along with the rest.
void RewardGamePaiControl::ClickPai(int index) {
    engine::Log::Info("点击了" + std::to_string(index));
    for (const auto& card : pockers)
        if (RewardGamePocker* pocker = card.Get()) pocker->isCanClick = false;
}

QV_COMPONENT(RewardGamePaiControl);
