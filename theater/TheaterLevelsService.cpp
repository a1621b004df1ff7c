/*
 * Pairs the saved theater states with the configuration rows and shows a card for each pair. Init
 * has to run first: it sets dataAsset, without which Flash does nothing, and completes the card
 * list that Flash and FlashTime go through. The cards keep pointers into both lists, so neither
 * list may be resized while the cards are in use, unless Init runs again.
 */
#include "theater/TheaterLevelsService.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void TheaterLevelsService::Describe(engine::Fields<TheaterLevelsService>& f) {
    f.Field("theaterItems", &TheaterLevelsService::theaterItems);
    f.Field("item", &TheaterLevelsService::item);
}

namespace {

int SouvenirTotal() {
    DataManager* data = DataManager::Instance();
    return data ? data->localSaveStruct.LevelDataAsset.GetNowFinishSouCount() : 0;
}

}  // namespace

// Returns the card already at this index, so a repeated Init refreshes the cards instead of
// cloning a second set. Null means that the template is missing or the clone failed, and Init then
// goes on with the next row.
TheaterItem* TheaterLevelsService::CardAt(size_t i) {
    if (i < theaterItems.size() && theaterItems[i]) return theaterItems[i].Get();
    TheaterItem* tpl = item.Get();
    if (!tpl) {
        engine::Log::Error("小剧场卡片模板缺失");
        return nullptr;
    }
    engine::Node* copy = engine::SceneFile::Clone(tpl->GetNode(), tpl->GetNode()->Parent());
    if (copy) copy->SetName("TheaterItem_" + std::to_string(i));
    TheaterItem* card = copy ? copy->GetComponent<TheaterItem>() : nullptr;
    if (!card) return nullptr;
    // An emptied slot is refilled in place. Init counts up from 0, so with one card on the page,
    // index 1 is appended as the second entry.
    if (i < theaterItems.size())
        theaterItems[i] = card;
    else
        theaterItems.emplace_back(card);
    return card;
}

std::pair<bool, int> TheaterLevelsService::Init() {
    DataManager* data = DataManager::Instance();
    CFGMananger* cfgMgr = CFGMananger::Instance();
    auto* table = cfgMgr ? cfgMgr->GetGameCFG<TheaterCFGDataAsset>() : nullptr;
    if (!data) return {false, 0};
    dataAsset = &data->localSaveStruct.theaterDataAsset;
    // Read now because the new count overwrites it at the end of this function.
    const int before = dataAsset->TheaterLockCount();
    if (!table) {
        // Without the table nothing can be worked out: the saved states and
        // the count stay as they are for the next hall start.
        engine::Log::Error("小剧场配置缺失");
        return {false, before};
    }
    theaterCFGs = &table->theaterCFGs;
    theaterStates = &dataAsset->FlashTheaterStates(*theaterCFGs);

    // Cards only for rows: saved states past the table keep their values
    // unseen; an empty table leaves the page without cards.
    const size_t cards = std::min(theaterStates->size(), theaterCFGs->size());
    if (cards == 0 && !theaterItems.empty() && theaterItems[0])
        PXUtils::Hide(theaterItems[0]->GetNode());
    const int souvenirs = SouvenirTotal();
    int open = 0;
    for (size_t i = 0; i < cards; ++i) {
        TheaterItem* card = CardAt(i);
        if (!card) continue;
        auto [_, st] = card->Init(&(*theaterStates)[i], &(*theaterCFGs)[i], souvenirs);
        if (st == TheaterCityState::Business || st == TheaterCityState::Rest) ++open;
    }
    dataAsset->TheaterLockCount(open);
    // True only for a rise: from 2 to 3 gives {true, 3}, while 3 to 3 gives {false, 3}. After a
    // fall the lower count is saved, so a later rise is reported again.
    return {before < open, open};
}

void TheaterLevelsService::FlashTime() {
    for (auto& card : theaterItems)
        if (card) card->FlashColdingTime();
}

bool TheaterLevelsService::Flash(int count) {
    if (!dataAsset) return false;
    dataAsset->AddTheaterOdrderFinishCount(count);
    const int souvenirs = SouvenirTotal();
    bool opened = false;
    // Does not stop at the first card that opens, since one total can open several.
    for (auto& card : theaterItems)
        if (card && card->Flash(souvenirs)) opened = true;
    engine::Log::Info(std::string("小剧场解锁刷新:") + (opened ? "true" : "false"));
    return opened;
}

QV_COMPONENT(TheaterLevelsService);
