#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The hall's VIP icon: the progress towards VIP, then the VIP look with a
// red dot until the first tap. It follows every completed rewarded ad and
// opens the tips window at the very ad that makes the player VIP.
class VipIconService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<VipIconService>& f);

    static constexpr int kVipText = 30068;
    static constexpr int kBeforeCountText = 30069;
    static constexpr int kAfterCountText = 30070;

    void OnDestroy() override;

    virtual void Init();
    void InitUI();
    void InitUIAction();
    void OnClickVipIcon();

    engine::Handle<engine::Button> btn_Vip;
    // 0: the VIP look, 1: the progress look.
    std::vector<engine::Handle<engine::Node>> vipIconsObj;
    engine::Handle<engine::Image> img_Progress;
    engine::Handle<engine::Text> txt_Info;
    engine::Handle<engine::Node> obj_RedPoint;
    int needSeeAdsCount = 30;
    int nowSeeAdsCount = 0;

private:
    // False when the save is missing.
    bool Refresh(bool afterAd);
    void ShowProgress();
    void ShowVip();
    void Unsubscribe();
    uint64_t adEndId_ = 0;
};
