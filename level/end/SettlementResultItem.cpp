/*
 * Fills one result tile from plain values, so the same tile can be reused for a product, a
 * souvenir or an empty slot. InitItem sets the gold line first, then either blanks the tile or
 * shows picture, badge and count.
 */
#include "level/end/SettlementResultItem.h"

#include <string>

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "level/popups/PopupParts.h"

void SettlementResultItem::Describe(engine::Fields<SettlementResultItem>& f) {
    f.Field("obj_Achieve", &SettlementResultItem::obj_Achieve).OrFind("bgAchieve");
    f.Field("img_Res", &SettlementResultItem::img_Res).OrFind("img_Source");
    f.Field("obj_New", &SettlementResultItem::obj_New).OrFind("img_Source/img_New");
    f.Field("txt_Count", &SettlementResultItem::txt_Count).OrFind("img_Source/txt_Count");
    f.Field("txt_GoldCount", &SettlementResultItem::txt_GoldCount)
        .OrFind("img_Source/txt_GoldInfo");
}

void SettlementResultItem::InitItem(engine::SpritePtr picture, bool isNew, int count, bool isNull,
                                    int goldCount) {
    // Tiles may be filled while hidden, before their creation hook has run.
    engine::FindParts(*this);
    if (engine::Text* gold = txt_GoldCount.Get()) {
        if (goldCount != 0) {
            CFGMananger* cfg = CFGMananger::Instance();
            // Without the config, or with an empty text, only the number is shown, such as "350".
            std::string head = cfg ? cfg->GetDynamicText(kGoldTextID).text : std::string();
            gold->SetText(head + std::to_string(goldCount));
            gold->GetNode()->SetActive(true);
        } else {
            gold->GetNode()->SetActive(false);
        }
    }
    engine::Image* res = img_Res.Get();
    // Badge and count lie under the picture by their default paths, so hiding the picture's node
    // hides them too.
    if (isNull) {
        if (res) res->GetNode()->SetActive(false);
        popup::SetShown(obj_Achieve, false);
        return;
    }
    if (res) {
        // The tile may have been blanked by an earlier settlement, so the node is switched on
        // again.
        res->GetNode()->SetActive(true);
        res->SetSprite(std::move(picture));
    }
    popup::SetShown(obj_New, isNew);
    if (engine::Text* t = txt_Count.Get()) {
        // Only -1 means no count; a count of 0 would read "X 0".
        if (count != -1) t->SetText("X " + std::to_string(count));
        t->GetNode()->SetActive(count != -1);
    }
}

QV_COMPONENT(SettlementResultItem);
