/*
 * Polls the save every frame and rewrites the texts only when gold or stamina has changed.
 */
#include "hall/HallPlaceholderInfo.h"

#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

void HallPlaceholderInfo::Refresh() {
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    const PlayerDataAsset& player = dm->localSaveStruct.PlayerDataAsset;
    // shown_ forces the first write even if the save holds -1, the starting value of gold_ and
    // stamina_.
    if (shown_ && player.goldCount == gold_ && player.physicalStrengthCount == stamina_) return;
    shown_ = true;
    gold_ = player.goldCount;
    stamina_ = player.physicalStrengthCount;
    if (engine::Text* t = goldText.Get()) t->SetText("金币：" + std::to_string(gold_));
    if (engine::Text* t = staminaText.Get()) t->SetText("体力：" + std::to_string(stamina_));
}

QV_COMPONENT(HallPlaceholderInfo);
