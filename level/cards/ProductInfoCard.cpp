/*
 * Fills a product card with a row's texts and starts its opening, with the description scrolled to
 * its top.
 */
#include "level/cards/ProductInfoCard.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "level/cards/InfoCardAnim.h"

void ProductInfoCard::ShowProduct(int specialID, const SpecialtyCFG* row) {
    // Cleared before the opening, so a tap beside the card cannot close it until the animation's
    // end sets the flag again.
    isCanClose = false;
    nowSpecialID = specialID;
    SetScrollPos(1);
    CFGMananger* cfgs = CFGMananger::Instance();
    const std::string font = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    if (engine::Text* t = txt_Title.Get()) {
        t->SetFontName(font);
        t->SetText(row ? row->specialtyName : std::string());
    }
    if (engine::Text* t = txt_SpeDes.Get()) {
        t->SetFontName(font);
        t->SetText(row ? row->specialtyDescription : std::string());
    }
    PlayCardOpen(trans_ImgContent.Get(), infocard::kProductFrom);
}

void ProductInfoCard::SetScrollPos(float value) {
    if (engine::ScrollView* s = scroll_SpecialDes.Get()) s->SetVerticalNormalized(value);
}
