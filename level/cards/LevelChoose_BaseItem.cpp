/*
 * Gives a collectible cell its parts and its locked or unlocked look, and looks up product and
 * souvenir rows for it. Draw reaches the parts through the virtual accessors, so a subclass that
 * overrides one changes what Draw paints. The row lookups are static and touch no cell state.
 */
#include "level/cards/LevelChoose_BaseItem.h"

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/popups/PopupParts.h"

void LevelChoose_BaseItem::Describe(engine::Fields<LevelChoose_BaseItem>& f) {
    f.Field("img_Target", &LevelChoose_BaseItem::img_Target);
    f.Field("btn_Item", &LevelChoose_BaseItem::btn_Item);
    f.Field("txt_Title", &LevelChoose_BaseItem::txt_Title);
    f.Field("alreadyGot_Img", &LevelChoose_BaseItem::alreadyGot_Img);
}

// The base uses the sprite alone; the lock flag and the id are there for overrides.
void LevelChoose_BaseItem::Init(engine::SpritePtr sprite, bool, int) {
    if (engine::Image* img = Img_Target()) img->SetSprite(std::move(sprite));
}

engine::Image* LevelChoose_BaseItem::TargetAt(const char* path) {
    engine::Image* img = popup::Part(img_Target, GetNode(), path);
    // Both the component and its node are switched on, since either one being off hides the
    // picture.
    if (img && !img->IsActiveAndEnabled()) {
        img->SetEnabled(true);
        img->GetNode()->SetActive(true);
    }
    return img;
}

engine::Image* LevelChoose_BaseItem::Img_Target() {
    return TargetAt("target");
}

engine::Node* LevelChoose_BaseItem::AlreadyGot_Img() {
    return popup::Part(alreadyGot_Img, GetNode(), "AlreadyGot");
}

engine::Button* LevelChoose_BaseItem::Btn_Item() {
    return popup::Part(btn_Item, GetNode(), "btn");
}

engine::Text* LevelChoose_BaseItem::Txt_Title() {
    return popup::Part(txt_Title, GetNode(), "txt_title");
}

// The lit look is applied first and the locked look over it, so a cell drawn locked and later
// unlocked gets its full colour and badge back. Its place among its siblings is not restored. With
// `withBadge` false the badge is left untouched.
void LevelChoose_BaseItem::Draw(const std::string& title, bool isLock, bool withBadge) {
    if (engine::Text* text = Txt_Title()) {
        if (CFGMananger* cfgs = CFGMananger::Instance())
            text->SetFontName(cfgs->GetCurrentLanguageFont());
        text->SetText(title);
    }
    engine::Image* img = Img_Target();
    if (img) img->SetColor({1, 1, 1, 1});
    engine::Node* badge = withBadge ? AlreadyGot_Img() : nullptr;
    if (badge) badge->SetActive(true);
    if (!isLock) return;
    GetNode()->SetAsLastSibling();
    if (img) img->SetColor({0, 0, 0, 0.5f});
    if (badge) badge->SetActive(false);
}

const SpecialtyCFG* LevelChoose_BaseItem::SpecialtyRow(int id, const char* who) {
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    // The id is the row's index: a table of 16 rows accepts 0 to 15. A missing table and an id out
    // of range end in the same log line. The result points into the table's own vector, so it
    // holds only while that vector is unchanged.
    if (table && id >= 0 && id < static_cast<int>(table->_SpecialtyCfgs.size()))
        return &table->_SpecialtyCfgs[static_cast<size_t>(id)];
    engine::Log::Error(std::string(who) + ": 未找到特产配置！id:" + std::to_string(id));
    return nullptr;
}

const SouvenirCFG* LevelChoose_BaseItem::SouvenirRow(int id, const char* who) {
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SouvenirCFGDataAsset>() : nullptr;
    // Same index rule as SpecialtyRow, on the souvenir table.
    if (table && id >= 0 && id < static_cast<int>(table->_SouvenirCfgs.size()))
        return &table->_SouvenirCfgs[static_cast<size_t>(id)];
    engine::Log::Error(std::string(who) + ": 未找到纪念品配置！id:" + std::to_string(id));
    return nullptr;
}

QV_COMPONENT(LevelChoose_BaseItem);
