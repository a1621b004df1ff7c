/*
 * Turns a city-relative product id into the absolute row of the product table, reports the opening
 * to the statistics and passes the row on to the base card for display. The callback given on
 * opening is kept in callBack until the base card's closing path reaches OnClosed, which runs it.
 */
#include "level/cards/CollectInfoTC_Level.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "platform/StatisticsMgr.h"

void CollectInfoTC_Level::Describe(engine::Fields<CollectInfoTC_Level>& f) {
    DescribeProduct(f);
    f.Field("img_Sou_Normal", &CollectInfoTC_Level::img_Sou_Normal).OrFind("main/img/img_Sou");
}

void CollectInfoTC_Level::OpenWindow(int specialID, std::function<void()> cb) {
    callBack = std::move(cb);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Each city owns 8 consecutive rows: product 3 of city 2 is row 3 + 2 * 8 = 19. An id outside
    // the table is logged and leaves row null, and the card is still shown.
    const int absoluteID = specialID + (level ? level->levelID : 0) * 8;
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    const SpecialtyCFG* row = nullptr;
    if (table && absoluteID >= 0 && absoluteID < static_cast<int>(table->_SpecialtyCfgs.size()))
        row = &table->_SpecialtyCfgs[static_cast<size_t>(absoluteID)];
    else
        engine::Log::Error("CollectInfoTC_Level: 未找到特产配置！id:" + std::to_string(absoluteID));
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tc_xq_n_level", std::to_string(absoluteID));

    if (engine::Image* img = img_Sou_Normal.Get())
        img->SetSprite(level ? level->BaseIdGetCollectSprite(specialID) : nullptr);
    ShowProduct(specialID, row);
}

void CollectInfoTC_Level::OnClosed() {
    ProductInfoCard::OnClosed();
    if (callBack) {
        // The call runs on a copy, because a callback that opens this card again replaces callBack
        // while it is still running.
        auto cb = callBack;
        cb();
    }
}

QV_COMPONENT(CollectInfoTC_Level);
