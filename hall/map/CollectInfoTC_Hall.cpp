/*
 * Shows one special product in the hall: records the opening, sets the picture and its tint, then
 * leaves the texts to the product card base.
 */
#include "hall/map/CollectInfoTC_Hall.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "platform/StatisticsMgr.h"

void CollectInfoTC_Hall::Describe(engine::Fields<CollectInfoTC_Hall>& f) {
    DescribeProduct(f);
    f.Field("img_Collect_Normal", &CollectInfoTC_Hall::img_Collect_Normal)
        .OrFind("main/img/img_Sou");
}

void CollectInfoTC_Hall::OpenWindow(int specialID, bool isLock, const SpecialtyCFG* cfg) {
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tc_xq_n_hall", std::to_string(specialID));
    if (engine::Image* img = img_Collect_Normal.Get()) {
        // Alpha drops to 0.2 along with the colours. The unlocked branch restores full white,
        // since the same card is reused for other products.
        img->SetColor(isLock ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f} : engine::Color{1, 1, 1, 1});
        SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, specialID);
    }
    ShowProduct(specialID, cfg);
}

QV_COMPONENT(CollectInfoTC_Hall);
