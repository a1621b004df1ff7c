/*
 * Fills and opens the hall's souvenir card for one souvenir id. OpenWindow first resets the card's
 * state, then sets fonts and texts, requests the two sprites, refreshes the hint state and plays
 * the opening animation last. The config row may be null: that is logged, and the card still opens
 * with a cost of 0.
 */
#include "hall/map/SouInfoTC_Hall.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "level/cards/InfoCardAnim.h"

void SouInfoTC_Hall::Describe(engine::Fields<SouInfoTC_Hall>& f) {
    DescribeSouvenir(f);
}

void SouInfoTC_Hall::OpenWindow(int souID, bool isSouLock, const SouvenirCFG* row) {
    engine::tween::KillTweens(this);
    isCanClose = false;
    nowSouID = souID;
    cfg = row;
    if (!cfg) engine::Log::Error("SouInfoTC_Hall: 没有纪念品配置！id:" + std::to_string(souID));

    CFGMananger* cfgs = CFGMananger::Instance();
    std::string goldPrefix, noGiver = "无", font;
    if (cfgs) {
        const int ids[] = {30012, 30013};
        LocalizedTexts texts = cfgs->GetDynamicText(ids);
        // Both texts are taken only when exactly two come back; otherwise the prefix stays empty
        // and the no-giver line keeps its default, which also covers an empty second text.
        if (texts.texts.size() == 2) {
            goldPrefix = texts.texts[0];
            if (!texts.texts[1].empty()) noGiver = texts.texts[1];
        }
        font = texts.font;
    }
    if (engine::Text* t = txt_GoldCount.Get()) {
        t->SetFontName(font);
        t->SetText(goldPrefix + std::to_string(cfg ? cfg->souvenirCost : 0));
    }

    HideHints();
    const std::string langFont = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    // All four texts get the language font here, and a row whose triggerInfo is "0" has one of
    // them changed again below, so this loop must come first.
    for (const engine::Handle<engine::Text>* h :
         {&txt_Des, &txt_Tips, &txt_SouName, &txt_TriggerTips})
        if (engine::Text* t = h->Get()) t->SetFontName(langFont);
    ShowSouvenirTexts(noGiver);
    // The no-giver line is one of the dynamic texts, in their font.
    if (cfg && cfg->triggerInfo == "0")
        if (engine::Text* t = txt_TriggerTips.Get()) t->SetFontName(font);

    if (engine::Image* img = img_Sou.Get()) {
        SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(img, souID);
        // Locked means 0.2 in all four channels, so the picture is both dark and mostly
        // transparent.
        img->SetColor(isSouLock ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f}
                                : engine::Color{1, 1, 1, 1});
    }
    if (engine::Image* img = img_Head.Get()) {
        SrpiteLoadAsyncExtension::SetTaskHeadSpriteAsync(img, souID);
        img->SetAlpha(1);
    }

    ShowTriggerHintState();
    PlayCardOpen(nullptr, infocard::kSouvenirFrom);
}

QV_COMPONENT(SouInfoTC_Hall);
