#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The delegation's settlement panel: types in the reward, offers to double
// it for a rewarded ad (type 10), and pays found × unit price in gold on the
// back button, which leaves for the hall.
//
// Children: "zhezhao" (mask), "bg" (_bg) with "bg/head" (headImg),
// "bg/txt_Complete", "bg/txt_Reward", "bg/txt_RewardCoins" (the three lines),
// "bg/btn_JustBack" and "bg/btn_SeeAd" (buttons with no authored handler:
// they are bound when the panel has opened) and "bg/btn_SeeAd/ad" (adObj).
// `headSpriteAtlas` is the key of the client-head atlas.
class SettlementPanelWindow_Find : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SettlementPanelWindow_Find>& f);

    static constexpr int kAdType = 10;
    // The most gold one run pays, as for a souvenir.
    static constexpr int kMaxCoins = 1000000;

    void Init();
    void OpenWindow();
    // Pays the gold and goes back to the hall; pays once however often tapped.
    void ClickJustBackButton();
    void ClickSeeAdAndBack();
    bool IsOpen() const;

    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> _bg;
    engine::Handle<engine::Image> headImg;
    engine::Handle<engine::Text> _textComplete;
    engine::Handle<engine::Text> _textReward;
    engine::Handle<engine::Text> _textRewardCoinsWord;
    engine::Handle<engine::Button> button_justBack;
    engine::Handle<engine::Button> button_SeeAd;
    engine::Handle<engine::Node> adObj;
    int coinsNum = 0;
    std::string headSpriteAtlas;
    const std::string _orderHeadExtension = "{0}_order";
    engine::Sequence _sequence;
    bool isAutomaticExit = false;  // opened because every target was found
    bool isDouble = false;         // the ad doubled the gold

private:
    void OnAdResult(bool success);
    bool paid_ = false;
    bool adAsked_ = false;  // an ad for doubling is under way or done
};
