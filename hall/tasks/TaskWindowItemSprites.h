#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"

// The daily-task rows' pictures; every getter gives nothing past its list.
class TaskWindowItemSprites {
public:
    static void Describe(engine::Fields<TaskWindowItemSprites>& f);

    // 0 not completed, 1 normal claim, 2 VIP draw.
    engine::SpritePtr ButtonSprite(int index) const { return At(_buttonSp, index); }
    // 0 gold, 1 free-ad card.
    engine::SpritePtr RewardSprite(int index) const { return At(_rewardSps, index); }
    // By TaskHotState.
    engine::SpritePtr ItemBg(int index) const { return At(_taskItemBgs, index); }

    std::vector<engine::SpritePtr> _buttonSp;
    std::vector<engine::SpritePtr> _rewardSps;
    std::vector<engine::SpritePtr> _taskItemBgs;

private:
    static engine::SpritePtr At(const std::vector<engine::SpritePtr>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
    }
};
