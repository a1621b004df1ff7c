/*
 * Drives the VIP icon: progress towards the ad threshold before VIP, the VIP look afterwards, and
 * a red point until the icon is clicked. Init loads the threshold, subscribes to the end of ads
 * and draws; each ad end then draws again through the same Refresh, with afterAd set. The ad count
 * and VIP state come from the save, and a click writes back the flag that keeps the red point off.
 */
#include "hall/vip/VipIconService.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/startup/TipsMgr.h"
#include "hall/vip/VipIntroduceWindow.h"
#include "hall/vip/VipTipsWindow.h"
#include "platform/ADMgr.h"

void VipIconService::Describe(engine::Fields<VipIconService>& f) {
    using V = VipIconService;
    f.Field("btn_Vip", &V::btn_Vip);
    f.Field("vipIconsObj", &V::vipIconsObj);
    f.Field("img_Progress", &V::img_Progress);
    f.Field("txt_Info", &V::txt_Info);
    f.Field("obj_RedPoint", &V::obj_RedPoint);
    f.Field("needSeeAdsCount", &V::needSeeAdsCount);
}

namespace {

VipDataAsset* Vip() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.vipDataAsset : nullptr;
}

// An empty font name keeps the font already set, such as the language font Init applies.
void SetText(engine::Text* txt, const std::string& text, const std::string& font) {
    if (!txt) return;
    txt->SetText(text);
    if (!font.empty()) txt->SetFontName(font);
}

}  // namespace

void VipIconService::OnDestroy() {
    Unsubscribe();
}

void VipIconService::Unsubscribe() {
    // Id 0 means no subscription, so this can be called at any time, before the first Init
    // included.
    if (adEndId_ == 0) return;
    if (ADMgr* ad = ADMgr::Instance()) ad->actionEndADs.Remove(adEndId_);
    adEndId_ = 0;
}

void VipIconService::Init() {
    CFGMananger* cfg = CFGMananger::Instance();
    // The table's threshold replaces the field's value and must be in place before InitUI compares
    // against it; without a table the field's value stays.
    if (auto* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr)
        needSeeAdsCount = table->seeAdToUnlockVIPCount;
    if (cfg && txt_Info) txt_Info->SetFontName(cfg->GetCurrentLanguageFont());
    // Dropping the previous handler first keeps a repeated Init from running InitUIAction twice
    // per ad.
    Unsubscribe();
    if (ADMgr* ad = ADMgr::Instance())
        adEndId_ = ad->actionEndADs.Add(engine::Guard(this, [this] { InitUIAction(); }));
    // Refresh only ever turns the red point on, so it has to be hidden before InitUI.
    if (obj_RedPoint) obj_RedPoint->SetActive(false);
    InitUI();
    if (btn_Vip) btn_Vip->ReplaceClickListeners(engine::Guard(this, [this] { OnClickVipIcon(); }));
}

void VipIconService::ShowProgress() {
    // At least 1, so a zero threshold cannot divide by zero. With 2 of 5 ads seen, the bar shows
    // 0.4 and the text counts 3 left.
    const int need = std::max(needSeeAdsCount, 1);
    if (img_Progress)
        img_Progress->SetFillAmount(
            std::clamp(static_cast<float>(nowSeeAdsCount) / need, 0.0f, 1.0f));
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    LocalizedText before = cfg->GetDynamicText(kBeforeCountText);
    LocalizedText after = cfg->GetDynamicText(kAfterCountText);
    SetText(txt_Info.Get(),
            before.text + std::to_string(needSeeAdsCount - nowSeeAdsCount) + after.text,
            before.font);
}

void VipIconService::ShowVip() {
    if (img_Progress) img_Progress->SetFillAmount(1);
    if (vipIconsObj.size() > 0 && vipIconsObj[0]) vipIconsObj[0]->SetActive(true);
    if (vipIconsObj.size() > 1 && vipIconsObj[1]) vipIconsObj[1]->SetActive(false);
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        LocalizedText vip = cfg->GetDynamicText(kVipText);
        SetText(txt_Info.Get(), vip.text, vip.font);
    }
}

// Returns false only when there is no save to read. With a threshold of 5, the ad that brings a
// VIP's count to 5 opens the tips and sets the VIP look; at 6 an ad changes neither, while a draw
// from Init sets the look for any count from 5 up. The red point depends on the count and the
// click flag, not on the VIP state.
bool VipIconService::Refresh(bool afterAd) {
    VipDataAsset* vip = Vip();
    if (!vip) return false;
    nowSeeAdsCount = vip->AlreadySeeAdsCount();
    if (!vip->BecameVIP()) {
        ShowProgress();
    } else if (afterAd ? nowSeeAdsCount == needSeeAdsCount : nowSeeAdsCount >= needSeeAdsCount) {
        // After an ad, only the ad that made the player VIP opens the tips.
        if (afterAd) {
            if (TipsMgr* tips = TipsMgr::Instance())
                if (auto* window = tips->GetVipTipsWindow<VipTipsWindow>()) window->OpenWindow();
        } else {
            engine::Log::Info("已经成为VIP");
        }
        ShowVip();
    }
    // A threshold raised after the player became VIP leaves the icon as it is.
    if (obj_RedPoint && !vip->BecameVIPAndClickOnceIntrouce() && nowSeeAdsCount >= needSeeAdsCount)
        obj_RedPoint->SetActive(true);
    return true;
}

void VipIconService::InitUI() {
    if (!Refresh(false)) engine::Log::Error("VIP图标出错了");
}

void VipIconService::InitUIAction() {
    Refresh(true);
}

void VipIconService::OnClickVipIcon() {
    if (VipDataAsset* vip = Vip()) {
        // Read again so the comparison uses the save's current count, not the one from the last
        // draw.
        nowSeeAdsCount = vip->AlreadySeeAdsCount();
        if (nowSeeAdsCount >= needSeeAdsCount) {
            if (obj_RedPoint) obj_RedPoint->SetActive(false);
            // With this flag set, later refreshes leave the red point hidden. Below the threshold
            // it stays unset, though the introduction window still opens.
            vip->SetBecameVIPAndClickOnceIntrouce(true);
        }
    }
    if (TipsMgr* tips = TipsMgr::Instance())
        if (auto* window = tips->GetVipIntroduceWindow<VipIntroduceWindow>()) window->OpenWindow();
}

QV_COMPONENT(VipIconService);
