/*
 * Binds a cell to one souvenir: Init stores its id, row and lock state, and the click handler set
 * by InitBtn passes them to the card.
 */
#include "hall/map/LevelChoose_SouvenirItem.h"

#include <string>

#include "data/SouvenirCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "hall/map/SouInfoTC_Hall.h"

void LevelChoose_SouvenirItem::Describe(engine::Fields<LevelChoose_SouvenirItem>& f) {
    f.Base<LevelChoose_BaseItem>();
}

void LevelChoose_SouvenirItem::Init(engine::SpritePtr, bool isLock, int id) {
    SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(Img_Target(), id);
    souID = id;
    // May be null; the name is then empty.
    cfg = SouvenirRow(id, "LevelChoose_SouvenirItem");
    isSouLock = isLock;
    Draw(cfg ? cfg->souvenirName : std::string(), isLock, true);
}

engine::Image* LevelChoose_SouvenirItem::Img_Target() {
    return TargetAt("kuangdi/target");
}

void LevelChoose_SouvenirItem::InitBtn(SouInfoTC_Hall* info) {
    engine::Button* btn = Btn_Item();
    if (!btn) return;
    engine::Handle<SouInfoTC_Hall> card(info);
    // The window calls InitBtn each time it fills its cells, so listeners are replaced; adding
    // them would open the card several times per click. The members are read at click time, so the
    // latest Init counts.
    btn->ReplaceClickListeners(engine::Guard(this, [this, card] {
        if (SouInfoTC_Hall* c = card.Get()) c->OpenWindow(souID, isSouLock, cfg);
    }));
}

void LevelChoose_SouvenirItem::InitBtn() {
    if (engine::Button* btn = Btn_Item())
        btn->Clicked().Add([] { engine::Log::Info("打开窗口！"); });
}

QV_COMPONENT(LevelChoose_SouvenirItem);
