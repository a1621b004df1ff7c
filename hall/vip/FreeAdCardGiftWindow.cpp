/*
 * Fills the free-ad card window from the delegate config table and the local save each time
 * InitWindow runs. Fill puts the numbers into fixed sentences, and the window only reads the save,
 * never changes it.
 */
#include "hall/vip/FreeAdCardGiftWindow.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

void FreeAdCardGiftWindow::Describe(engine::Fields<FreeAdCardGiftWindow>& f) {
    using W = FreeAdCardGiftWindow;
    f.Base<HallWindowBase>();
    f.Field("img_Progress", &W::img_Progress);
    f.Field("txt_RemainAds", &W::txt_RemainAds);
    f.Field("txt_CardCount", &W::txt_CardCount);
    f.Field("txt_Tips", &W::txt_Tips);
}

namespace {

// "{0}"/"{1}" of a fixed text filled in.
std::string Fill(std::string format, int a, int b = 0) {
    for (auto [key, value] : {std::pair{"{0}", a}, std::pair{"{1}", b}})
        if (size_t at = format.find(key); at != std::string::npos)
            format.replace(at, 3, std::to_string(value));
    return format;
}

}  // namespace

// Without the table or the data manager nothing is touched and the widgets keep their earlier
// content. With need 5 and now 2, the bar fills to 0.4 and the text asks for 3 more ads.
void FreeAdCardGiftWindow::InitWindow() {
    CFGMananger* cfg = CFGMananger::Instance();
    DataManager* data = DataManager::Instance();
    const DelegetCFGDataAsset* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    if (!table || !data) return;
    const int need = table->sendFreeAdCardNeedSeeAdCount;
    const int perGrant = table->onceGiveFreeAdCount;
    const int now = data->localSaveStruct.vipDataAsset.SeeAdToSendFreeCount();
    if (img_Progress) img_Progress->SetFillAmount(need > 0 ? static_cast<float>(now) / need : 0);
    if (txt_RemainAds) txt_RemainAds->SetText(Fill("还差{0}次广告", need - now));
    if (txt_CardCount)
        txt_CardCount->SetText(
            Fill("{0} 张", data->localSaveStruct.PlayerBasicDataAsset.freeAdvertising));
    if (txt_Tips)
        txt_Tips->SetText(Fill("小提示：每看{0}次广告就可以获取{1}张免广告卡", need, perGrant));
}

QV_COMPONENT(FreeAdCardGiftWindow);
