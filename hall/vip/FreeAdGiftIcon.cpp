/*
 * Shows a VIP's ad count towards the next card grant as text and a bar, and opens the gift window
 * on a click. Init binds the button and draws at once, while Flash only redraws after a delay;
 * both end in Refresh, which reads the save afresh and keeps no count of its own.
 */
#include "hall/vip/FreeAdGiftIcon.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"
#include "hall/vip/FreeAdCardGiftWindow.h"
#include "level/windows/HallRoomWindowFactory.h"

void FreeAdGiftIcon::Describe(engine::Fields<FreeAdGiftIcon>& f) {
    f.Field("txt_Count", &FreeAdGiftIcon::txt_Count);
    f.Field("img_Progress", &FreeAdGiftIcon::img_Progress);
    f.Field("obj_Icon", &FreeAdGiftIcon::obj_Icon);
    f.Field("btn_Gift", &FreeAdGiftIcon::btn_Gift);
}

namespace {

bool IsVip() {
    DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct.vipDataAsset.BecameVIP();
}

// N: the ads per grant of free-ad cards.
int AdsPerGrant() {
    CFGMananger* cfg = CFGMananger::Instance();
    auto* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    return table ? table->sendFreeAdCardNeedSeeAdCount : 0;
}

}  // namespace

// Replacing the listeners instead of adding one keeps a repeated Init from opening the window
// several times per click.
void FreeAdGiftIcon::Init() {
    if (btn_Gift)
        btn_Gift->ReplaceClickListeners(engine::Guard(this, [this] { OnCLickGiftPanel(); }));
    Refresh();
}

void FreeAdGiftIcon::Flash() {
    PXTimes::AddTime(kFlashDelay, engine::Guard(this, [this] { Refresh(); }));
}

void FreeAdGiftIcon::Refresh() {
    if (!IsVip()) {
        if (obj_Icon) obj_Icon->SetActive(false);
        return;
    }
    if (obj_Icon) obj_Icon->SetActive(true);
    // The data manager needs no null check here, because IsVip has already returned false without
    // one.
    const int now = DataManager::Instance()->localSaveStruct.vipDataAsset.SeeAdToSendFreeCount();
    const int need = AdsPerGrant();
    if (txt_Count) txt_Count->SetText(std::to_string(now) + "/" + std::to_string(need));
    // A need of 0, which a missing table also gives, leaves the bar empty instead of dividing by
    // zero.
    if (img_Progress) img_Progress->SetFillAmount(need > 0 ? static_cast<float>(now) / need : 0);
}

void FreeAdGiftIcon::OnCLickGiftPanel() {
    if (!IsVip()) return;
    if (HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance())
        if (FreeAdCardGiftWindow* window = factory->GetFreeAdCardGiftWindow<FreeAdCardGiftWindow>())
            window->OpenWindow();
}

QV_COMPONENT(FreeAdGiftIcon);
