/*
 * Lists the leftover products, then lets the player add them by watching an ad or give them up.
 * OpenWindow resets both flags: stuffed_ records that the goods were added, leaving_ that this
 * window has called BackHome. The buttons and the ad's answer test them, so one opening adds the
 * goods at most once and leaves at most once. resultID holds absolute ids except while the tiles
 * are being filled.
 */
#include "level/end/SignInWareHouseTC.h"

#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

void SignInWareHouseTC::Describe(engine::Fields<SignInWareHouseTC>& f) {
    f.Field("main", &SignInWareHouseTC::main).OrFind("main");
    f.Field("zhezhao", &SignInWareHouseTC::zhezhao).OrFind("zhezhao");
    f.Field("items", &SignInWareHouseTC::items);
    f.Field("sucTC", &SignInWareHouseTC::sucTC);
    f.Method("Z_Btnclick_ClickAD", &SignInWareHouseTC::Z_Btnclick_ClickAD);
    f.Method("CloseWindow", &SignInWareHouseTC::CloseWindow);
}

void SignInWareHouseTC::OnCreate() {
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SignInWareHouseTC::OpenWindow(std::vector<int> ids, std::vector<int> counts) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    levelID = level ? level->levelID : 0;
    stuffed_ = false;
    leaving_ = false;
    if (ids.size() != counts.size()) {
        engine::Log::Error("SignInWareHouseTC: 特产与数量个数不一致");
        // Keeps the lists parallel, so resultCount[i] below stays in range. Three ids with counts
        // {5, 2} become {5, 2, 0} and the third tile reads "X 0"; surplus counts are cut off.
        counts.resize(ids.size(), 0);
    }
    // An earlier opening may have shown more products than this one will, and the filling loop
    // never touches the tiles beyond its list.
    for (const auto& h : items)
        if (SignInWareHouseItem* tile = h.Get()) tile->Hide();

    // Every leftover must be seen before it can be given up: a window authored
    // with too few tiles gets copies of its last one.
    if (ids.size() > items.size() && !items.empty() && items.back()) {
        engine::Log::Warning("SignInWareHouseTC: 格子不够，复制格子显示全部特产");
        // Every copy is made from this same tile, although items.back() changes as the list grows.
        // With 4 tiles and 6 ids two copies are added; they stay in items, so a later opening
        // finds 6.
        engine::Node* last = items.back()->GetNode();
        while (items.size() < ids.size()) {
            engine::Node* copy = engine::SceneFile::Clone(last, last->Parent());
            SignInWareHouseItem* tile = copy ? copy->GetComponent<SignInWareHouseItem>() : nullptr;
            if (!tile) break;
            tile->Hide();
            items.emplace_back(tile);
        }
    }
    if (ids.size() > items.size())
        engine::Log::Error("SignInWareHouseTC: 没有格子显示 " +
                           std::to_string(ids.size() - items.size()) + " 个特产");

    resultID = std::move(ids);
    resultCount = std::move(counts);
    // Converts in place for the sprite lookup, and the call at the end converts back with the same
    // levelID. A return between the two would leave relative ids for AdResult to put into the
    // warehouse.
    PXUtils::ConvertToRelativeID(resultID, levelID, false);
    for (size_t i = 0; i < resultID.size() && i < items.size(); ++i) {
        SignInWareHouseItem* tile = items[i].Get();
        if (!tile) continue;
        tile->Show(level ? level->BaseIdGetCollectSprite(resultID[i]) : nullptr, resultCount[i]);
    }
    popup::SetShown(zhezhao, true);
    popup::PopIn(main);
    PXUtils::ConvertToAbsoluteID(resultID, levelID, false);
}

void SignInWareHouseTC::Z_Btnclick_ClickAD() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
    // Once stuffed in, a second ad would add the same goods again.
    if (stuffed_ || leaving_) return;
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Error("SignInWareHouseTC: 没有广告服务");
        return;
    }
    ads->PlayAD(engine::Guard(this, [this](bool ok) { AdResult(ok); }), kAdType, levelID);
}

void SignInWareHouseTC::AdResult(bool success) {
    // Tested again because things can change between tap and answer: the player may have given up,
    // or another ad may have answered first. An unwatched ad changes nothing, so the button can be
    // tapped again.
    if (!success || stuffed_ || leaving_) return;
    stuffed_ = true;
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("sairu_youxi", std::to_string(levelID));
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.WareHourseDataAsset.ForciblyStuffIn(resultID, resultCount);
    else
        engine::Log::Error("SignInWareHouseTC: 没有存档，特产无法入库");
    if (SignInSucTC* suc = sucTC.Get()) {
        // leaving_ stays false here, so CloseWindow can still lead to the hall; it then sends no
        // give-up event because stuffed_ is set.
        suc->Z_BtnClick_OpenWindow();
        return;
    }
    // Without its success pop-up the window still has to end in the hall.
    engine::Log::Error("SignInWareHouseTC: 没有入库成功弹窗，直接返回大厅");
    leaving_ = true;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
}

void SignInWareHouseTC::CloseWindow() {
    if (leaving_) return;
    leaving_ = true;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
    // Goods already stuffed in were not given up.
    if (stuffed_) return;
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_fqsr", std::to_string(levelID));
}

bool SignInWareHouseTC::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(SignInWareHouseTC);
