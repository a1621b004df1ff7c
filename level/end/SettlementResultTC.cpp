/*
 * Shows the settled slots as tiles and, on the take button, stores the products. OpenSucWindow
 * keeps the entries in resultList and fills the tiles; Z_BtnClick_Get later reads the same list,
 * so what is stored matches what was shown. When everything fits the level is left at once,
 * otherwise the overflow window takes over with the rest. isEnd ties one storing to one opening.
 */
#include "level/end/SettlementResultTC.h"

#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/SouvenirGold.h"
#include "level/end/SignInWareHouseTC.h"
#include "level/popups/PopupParts.h"

void SettlementResultTC::Describe(engine::Fields<SettlementResultTC>& f) {
    f.Field("obj_Show", &SettlementResultTC::obj_Show).OrFind("obj_Show");
    f.Field("obj_ZheZhao", &SettlementResultTC::obj_ZheZhao).OrFind("obj_ZheZhao");
    f.Field("itemList", &SettlementResultTC::itemList);
    f.Method("Z_BtnClick_Get", &SettlementResultTC::Z_BtnClick_Get);
}

namespace tw = engine::tween;

void SettlementResultTC::OnCreate() {
    popup::SetShown(obj_Show, false);
    popup::SetShown(obj_ZheZhao, false);
}

void SettlementResultTC::OpenSucWindow(std::vector<SettlementEntry> entries,
                                       std::vector<bool> isNew) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level) level->JudgeIsAllSouGet();
    isEnd = false;
    popup::SetShown(obj_ZheZhao, true);
    resultList = std::move(entries);
    newList = std::move(isNew);
    // Keeps the flags parallel to the results: a short list is padded with false, a long one is
    // cut, so newList[i] below stays in range.
    newList.resize(resultList.size(), false);
    popup::PopIn(obj_Show);

    const size_t tiles = itemList.size();
    if (tiles < resultList.size())
        engine::Log::Error("SettlementResultTC: 结算格子不够，" +
                           std::to_string(resultList.size()) + " 个结果只有 " +
                           std::to_string(tiles) + " 个格子");
    // Runs over the tiles, not the results, so that spare tiles lose what they showed before. With
    // 5 tiles and 3 results, tiles 3 and 4 are blanked; with more results than tiles, the extra
    // ones are not drawn but stay in resultList and are still stored.
    for (size_t i = 0; i < tiles; ++i) {
        SettlementResultItem* tile = itemList[i].Get();
        if (!tile) continue;
        if (i >= resultList.size()) {
            tile->InitItem(nullptr, false, -1, true, 0);
            continue;
        }
        const auto& [isItem, id, count] = resultList[i];
        engine::SpritePtr picture;
        int gold = 0;
        // Products and souvenirs look up their pictures through different calls. Only a souvenir
        // carries gold; for a product it stays 0, which hides the gold line.
        if (isItem) {
            picture = level ? level->BaseIdGetCollectSprite(id) : nullptr;
        } else {
            gold = SouvenirGold::Total(level ? level->BaseIDGetAchieveMoney(id) : 0);
            picture = level ? level->BaseIDGetAchieveSprite(id) : nullptr;
        }
        tile->InitItem(std::move(picture), newList[i], count, false, gold);
    }
}

void SettlementResultTC::Z_BtnClick_Get() {
    // A second press would store the same products again; only OpenSucWindow lowers the flag.
    if (isEnd) return;
    isEnd = true;
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int city = level ? level->levelID : 0;
    std::vector<int> ids;
    std::vector<int> counts;
    // Souvenirs are skipped, as they do not go into the warehouse. Product ids are made absolute
    // with the level's id, and both lists grow together so that ids[i] belongs to counts[i].
    for (const auto& [isItem, id, count] : resultList) {
        if (!isItem) continue;
        ids.push_back(PXUtils::ConvertToAbsoluteID(id, city, false));
        counts.push_back(count);
    }

    // Filled through the save alone. Without a save they stay empty, so the code below goes
    // straight to the hall after logging the error.
    std::vector<int> overflowIds;
    std::vector<int> overflowCounts;
    DataManager* data = DataManager::Instance();
    if (data) {
        data->localSaveStruct.WareHourseDataAsset.ReceiptInspection(ids, counts, overflowIds,
                                                                    overflowCounts);
    } else if (!ids.empty()) {
        engine::Log::Error("SettlementResultTC: 没有存档，特产无法入库");
    }

    if (!overflowIds.empty()) {
        PXUtils::DLog("背包不够打开筛入界面!");
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        SignInWareHouseTC* overflow = popups ? popups->GetSignInWareHouseTC_YJTc() : nullptr;
        if (!overflow) {
            // Leaving now would lose the goods without the player's say: they
            // are stored beyond the capacity instead.
            engine::Log::Error("SettlementResultTC: 没有筛入界面，放不下的特产强行入库");
            // data cannot be null here, since the overflow lists are filled only when it exists.
            data->localSaveStruct.WareHourseDataAsset.ForciblyStuffIn(overflowIds, overflowCounts);
            if (level) level->BackHome();
            return;
        }
        // The level is not left on this path: the goods now belong to the overflow window, and
        // isEnd stays true so the shrinking panel's button does nothing more.
        overflow->OpenWindow(std::move(overflowIds), std::move(overflowCounts));
        popup::SetShown(obj_ZheZhao, false);
        if (engine::Node* panel = obj_Show.Get()) {
            tw::KillTweens(panel);
            tw::ScaleTo(panel, 0.0f, 0.1f);
        }
        return;
    }
    PXUtils::DLog("全部完成返回大厅!");
    if (level) level->BackHome();
}

bool SettlementResultTC::IsOpen() const {
    return popup::IsShown(obj_Show);
}

QV_COMPONENT(SettlementResultTC);
