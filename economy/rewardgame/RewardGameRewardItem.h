#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One reward slot of the card game: a reward kind and its summed total.
class RewardGameRewardItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGameRewardItem>& f);

    static constexpr float kCountTime = 1.0f;

    // A free, hidden slot.
    void InitRewardItem();
    void SetRewardIcon(int id, engine::SpritePtr sp_Icon, int total);
    // The total grows at once; the number shown counts up to it.
    void AddRewardCount(int count);

    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::Text> txt_Count;
    int rewardID = -1;  // -1: free
    int totalCount = 0;

private:
    engine::Tween countTween_;
};
