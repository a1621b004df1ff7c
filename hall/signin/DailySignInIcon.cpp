/*
 * Shows progress towards the daily sign-in and opens its window on a tap. Init copies the required
 * and current counts into the icon, and InitUI and OnClick then work from those copies. Levels
 * entered later therefore show only after another Init.
 */
#include "hall/signin/DailySignInIcon.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/startup/TipsMgr.h"
#include "hall/room/HallRoomService.h"
#include "hall/vip/DailyGetWindow_Vip.h"
#include "level/windows/HallRoomWindowFactory.h"

void DailySignInIcon::Describe(engine::Fields<DailySignInIcon>& f) {
    using D = DailySignInIcon;
    f.Field("btn", &D::btn).OrFindBelow();
    f.Field("img_Fill", &D::img_Fill);
    f.Field("txt_Info", &D::txt_Info);
    f.Field("obj_RedPoint", &D::obj_RedPoint);
    f.Method("FlashFontData", &D::FlashFontData);
}

void DailySignInIcon::Init() {
    // Without a hall service needCount keeps its present value, which is 5 on a fresh icon.
    if (HallRoomService* hall = HallRoomService::Instance())
        needCount = hall->showSignInPanelPlayCount;
    if (obj_RedPoint) obj_RedPoint->SetActive(false);
    DataManager* data = DataManager::Instance();
    const PlayerDataAsset* player = data ? &data->localSaveStruct.PlayerDataAsset : nullptr;
    nowCount = player ? player->todayEnterLevelCount : 0;
    // The dot needs both enough levels and a sign-in still open today; without player data it
    // stays hidden.
    if (obj_RedPoint && player && nowCount >= needCount && player->isCanSignIn_Daily)
        obj_RedPoint->SetActive(true);
    InitUI();
    // Init may run again to refresh the counts; bound_ keeps the listener from being set a second
    // time.
    if (btn && !bound_) {
        btn->ReplaceClickListeners(engine::Guard(this, [this] { OnClick(); }));
        bound_ = true;
    }
}

void DailySignInIcon::InitUI() {
    CFGMananger* cfg = CFGMananger::Instance();
    const auto text = [cfg](int id) { return cfg ? cfg->GetDynamicText(id) : LocalizedText{}; };
    if (nowCount >= needCount) {
        if (img_Fill) img_Fill->SetFillAmount(1);
        const LocalizedText ready = text(kTxtReady);
        if (txt_Info) {
            txt_Info->SetText(ready.text);
            if (!ready.font.empty()) txt_Info->SetFontName(ready.font);
        }
        return;
    }
    // With 3 of 5 levels entered the bar stands at 0.6 and the label below counts 2 to go. The
    // cast comes before the division, as 3 / 5 in integers would give 0.
    if (img_Fill)
        img_Fill->SetFillAmount(needCount > 0 ? static_cast<float>(nowCount) / needCount : 1);
    const LocalizedText before = text(kTxtBefore);
    if (txt_Info) {
        txt_Info->SetText(before.text + std::to_string(needCount - nowCount) +
                          text(kTxtAfter).text);
        if (!before.font.empty()) txt_Info->SetFontName(before.font);
    }
}

void DailySignInIcon::OnClick() {
    if (nowCount < needCount) {
        TipsMgr::Toast(kTxtTooEarly, false);
        return;
    }
    // The dot goes out on the tap itself, whether or not a window is found or the player signs in.
    if (obj_RedPoint) obj_RedPoint->SetActive(false);
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    if (auto* window = factory ? factory->GetDailySignInWindow_Vip<DailyGetWindow_Vip>() : nullptr)
        window->BtnCLick_OpenWindow_MuteAudio();
}

QV_COMPONENT(DailySignInIcon);
