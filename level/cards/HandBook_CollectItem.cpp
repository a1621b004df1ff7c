/*
 * Draws one product cell of the handbook and wires its button to the product's info card. Init
 * must come before a tap is of use, since the handler reads the collectID it stores.
 */
#include "level/cards/HandBook_CollectItem.h"

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"

void HandBook_CollectItem::Describe(engine::Fields<HandBook_CollectItem>& f) {
    f.Base<LevelChoose_BaseItem>();
}

void HandBook_CollectItem::Init(engine::SpritePtr sprite, bool isLock, int id) {
    LevelChoose_BaseItem::Init(std::move(sprite), isLock, id);
    collectID = id;
    isLockSpe = isLock;
    // A null row gives the cell an empty name and nothing more: it is still drawn.
    cfg = SpecialtyRow(id, "HandBook_CollectItem");
    Draw(cfg ? cfg->specialtyName : std::string(), isLock, false);
}

void HandBook_CollectItem::InitBtn() {
    engine::Button* btn = Btn_Item();
    if (!btn) return;
    btn->ReplaceClickListeners(engine::Guard(this, [this] {
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        if (!popups || !level) return;
        // The card expects a relative id, so the city's offset is taken off again: 19 in city 2
        // gives 19 - 2 * 8 = 3. The null callback means nothing runs when the card closes.
        if (CollectInfoTC_Level* card = popups->GetCollectInfoTC_LevelTC())
            card->OpenWindow(collectID - level->levelID * 8, nullptr);
    }));
}

QV_COMPONENT(HandBook_CollectItem);
