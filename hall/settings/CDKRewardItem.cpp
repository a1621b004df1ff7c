/*
 * Fills one reward cell with a sprite and two texts, and shows or hides the cell through its own
 * node. CDKRewardWindow hides its cells first and then calls Show on those it can fill.
 */
#include "hall/settings/CDKRewardItem.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void CDKRewardItem::Describe(engine::Fields<CDKRewardItem>& f) {
    using I = CDKRewardItem;
    f.Field("img_Icon", &I::img_Icon);
    f.Field("txt_IconName", &I::txt_IconName);
    f.Field("txt_IconCount", &I::txt_IconCount);
    f.Method("Hide", &I::Hide);
}

void CDKRewardItem::Show(engine::SpritePtr sp2, const std::string& name, const std::string& count) {
    if (engine::Image* icon = img_Icon.Get()) icon->SetSprite(std::move(sp2));
    CFGMananger* cfg = CFGMananger::Instance();
    const std::string font = cfg ? cfg->GetCurrentLanguageFont() : std::string();
    for (auto [text, value] :
         {std::pair{txt_IconName.Get(), &name}, {txt_IconCount.Get(), &count}}) {
        if (!text) continue;
        // An empty name, which is also what a missing CFGMananger gives, leaves the text in the
        // font it already has.
        if (!font.empty()) text->SetFontName(font);
        text->SetText(*value);
    }
    GetNode()->SetActive(true);
}

void CDKRewardItem::Hide() {
    GetNode()->SetActive(false);
}

QV_COMPONENT(CDKRewardItem);
