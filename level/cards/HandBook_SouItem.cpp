/*
 * Draws one souvenir cell of the handbook and wires its button to the souvenir's card. Init stores
 * the absolute id, and the tap handler turns it back into a relative one when it runs, so a cell
 * that is filled again needs no new handler.
 */
#include "level/cards/HandBook_SouItem.h"

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"

void HandBook_SouItem::Describe(engine::Fields<HandBook_SouItem>& f) {
    f.Base<LevelChoose_BaseItem>();
}

void HandBook_SouItem::Init(engine::SpritePtr sprite, bool isLock, int id) {
    LevelChoose_BaseItem::Init(std::move(sprite), isLock, id);
    souID = id;
    isSouLock = isLock;
    // A null row only leaves the name empty: the cell is still drawn with its sprite and lock
    // state.
    cfg = SouvenirRow(id, "HandBook_SouItem");
    Draw(cfg ? cfg->souvenirName : std::string(), isLock, true);
}

engine::Image* HandBook_SouItem::Img_Target() {
    return TargetAt("kuangdi/target");
}

void HandBook_SouItem::InitBtn() {
    engine::Button* btn = Btn_Item();
    if (!btn) return;
    btn->ReplaceClickListeners(engine::Guard(this, [this] {
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        if (!popups || !level) return;
        // The book is hidden before the card opens, so the two are not shown together. If either
        // popup is not available, the other step still runs.
        if (HandBookTC_Level* book = popups->GetHandBookTC_LevelTC())
            book->Z_BtnCLick_CloseWindow(true);
        if (SouInfoTC_Level* card = popups->GetSouInfoTC_LevelTC())
            card->OpenWindow(level->GetSouRelativeID(souID), nullptr);
    }));
}

QV_COMPONENT(HandBook_SouItem);
