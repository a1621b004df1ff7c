/*
 * Binds a cell to one special product: Init stores the id, row and lock state, and a click hands
 * them to the product card.
 */
#include "hall/map/LevelChoose_SpecialCollectItem.h"

#include <string>

#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "hall/map/CollectInfoTC_Hall.h"

void LevelChoose_SpecialCollectItem::Describe(engine::Fields<LevelChoose_SpecialCollectItem>& f) {
    f.Base<LevelChoose_BaseItem>();
}

void LevelChoose_SpecialCollectItem::Init(engine::SpritePtr, bool isLock, int id) {
    SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(Img_Target(), id);
    collectID = id;
    engine::Log::Info("------------>" + std::to_string(id));
    // A null row gives an empty name here and is passed on to the card, which accepts it.
    cfg = SpecialtyRow(id, "LevelChoose_SpecialCollectItem");
    isLockSpe = isLock;
    Draw(cfg ? cfg->specialtyName : std::string(), isLock, false);
}

void LevelChoose_SpecialCollectItem::InitBtn(CollectInfoTC_Hall* info) {
    engine::Button* btn = Btn_Item();
    if (!btn) return;
    engine::Handle<CollectInfoTC_Hall> card(info);
    // Replaces the earlier listener because cells are bound again on every refill. The card is
    // held by handle, so a click after it is gone does nothing.
    btn->ReplaceClickListeners(engine::Guard(this, [this, card] {
        if (CollectInfoTC_Hall* c = card.Get()) c->OpenWindow(collectID, isLockSpe, cfg);
    }));
}

QV_COMPONENT(LevelChoose_SpecialCollectItem);
