/*
 * Collects the rewards found during a game into a fixed set of slots. GetReward looks for the slot
 * already holding the kind, otherwise claims a free one, and then adds the count. A rewardID of -1
 * marks a free slot, so one lookup serves both searches. GetGameReward reads the result back, and
 * InitRewardItem frees the slots again.
 */
#include "economy/rewardgame/RewardGameRewardInfoControl.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void RewardGameRewardInfoControl::Describe(engine::Fields<RewardGameRewardInfoControl>& f) {
    using R = RewardGameRewardInfoControl;
    f.Field("rewardItems", &R::rewardItems);
    f.Field("sprite_Icons", &R::sprite_Icons);
    f.Field("nowAddItem", &R::nowAddItem);
}

void RewardGameRewardInfoControl::InitRewardItem() {
    for (const auto& slot : rewardItems)
        if (RewardGameRewardItem* item = slot.Get()) item->InitRewardItem();
}

RewardGameRewardItem* RewardGameRewardInfoControl::GetRewardGameItem(int rewardID) const {
    for (const auto& slot : rewardItems)
        if (RewardGameRewardItem* item = slot.Get(); item && item->rewardID == rewardID)
            return item;
    return nullptr;
}

// On fresh slots, kind 2 with count 5 claims the first slot at total 0 and raises it to 5; a
// further 3 of kind 2 finds that slot and makes 8.
void RewardGameRewardInfoControl::GetReward(int rewardID, int rewardCount) {
    RewardGameRewardItem* item = GetRewardGameItem(rewardID);
    if (!item) {
        engine::Log::Info("无 拉起新的");
        item = GetRewardGameItem(-1);
        if (!item) {
            engine::Log::Error("奖励生成有问题 请检查！");
            return;
        }
        // An id outside sprite_Icons still gets a slot and is counted, only without an icon.
        const bool known = rewardID >= 0 && static_cast<size_t>(rewardID) < sprite_Icons.size();
        item->SetRewardIcon(rewardID, known ? sprite_Icons[static_cast<size_t>(rewardID)] : nullptr,
                            0);
    }
    nowAddItem = item;
    item->AddRewardCount(rewardCount);
}

// The two lists run in parallel: entry i of the second is the total for the kind at entry i of the
// first.
std::pair<std::vector<int>, std::vector<int>> RewardGameRewardInfoControl::GetGameReward() const {
    std::pair<std::vector<int>, std::vector<int>> out;
    for (const auto& slot : rewardItems) {
        const RewardGameRewardItem* item = slot.Get();
        if (!item || item->rewardID == -1) continue;
        out.first.push_back(item->rewardID);
        out.second.push_back(item->totalCount);
    }
    return out;
}

QV_COMPONENT(RewardGameRewardInfoControl);
