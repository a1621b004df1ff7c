#pragma once

#include "engine/ui/Image.h"
#include "hall/tasks/ATaskWindowDoubleItem.h"

// The VIP column: only a VIP may claim it, and its claim draws gold or
// free-ad cards by weight; a claimed column shows what was drawn.
class TaskWindowDoubleItem_Vip : public ATaskWindowDoubleItem {
public:
    static void Describe(engine::Fields<TaskWindowDoubleItem_Vip>& f);

    static constexpr const char* kReward = "可抽中金币或免广告卡";
    static constexpr const char* kDraw = "抽奖";
    static constexpr const char* kDrewGold = "抽中了{0}金币";
    static constexpr const char* kDrewCards = "抽中了{0}张免广告卡";
    static constexpr const char* kNotVip = "你还不是金牌代购哦，加油吧。";

    void Refresh() override;
    void ChangeState(TaskHotState state) override;
    void Btn_Click() override;

    engine::Handle<engine::Image> _img_RewardShow;

private:
    void ShowDrawn();
};
