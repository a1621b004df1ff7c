/*
 * Fills and animates the hall's souvenir card. OpenWindow writes the texts, picture and hint state
 * for one id and then plays the opening, while both close handlers end in Close, which hides the
 * card and resets the id. The hint buttons start an ad for the current id, and its callback
 * reveals the hint on the card. Whether the trigger hint starts as text or as a button depends on
 * the saved hint data.
 */
#include "hall/SouInfoTC_Hall.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SouvenirCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/cards/InfoCardParts.h"

using infocard::Hints;
using infocard::Shown;

void SouInfoTC_Hall::OnCreate() {
    infocard::HideCard(*this);
}

void SouInfoTC_Hall::OpenWindow(int souID, bool isSouLock, const SouvenirCFG* row) {
    // A reopening may come while the last opening still plays, so its tweens are stopped before
    // the card is filled again.
    openSeq_.Kill();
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
        // Both texts must have arrived before they are indexed. Otherwise the gold prefix stays
        // empty and noGiver keeps its built-in word.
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

    infocard::HideHints(*this);

    const std::string langFont = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    auto setText = [&](const engine::Handle<engine::Text>& h, const std::string& text) {
        if (engine::Text* t = h.Get()) {
            t->SetFontName(langFont);
            t->SetText(text);
        }
    };
    setText(txt_Des, cfg ? cfg->souvenirDescription : "");
    setText(txt_Tips, cfg ? cfg->souvenirTips : "");
    setText(txt_SouName, cfg ? cfg->souvenirName : "");
    setText(txt_TriggerTips, cfg ? cfg->triggerInfo : "");
    PersistenceDataAsset* hints = Hints();
    // A trigger text of "0" marks a souvenir with no giver. The hint is saved as seen, so the
    // check further down shows the text without an ad, and noGiver replaces the "0" written just
    // above.
    if (cfg && cfg->triggerInfo == "0") {
        if (hints) hints->SetSouIsSeeTriggerAdv(souID);
        if (engine::Text* t = txt_TriggerTips.Get()) {
            t->SetFontName(font);
            t->SetText(noGiver);
        }
    }

    if (engine::Image* img = img_Sou.Get()) {
        SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(img, souID);
        img->SetColor(isSouLock ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f}
                                : engine::Color{1, 1, 1, 1});
    }
    if (engine::Image* img = img_Head.Get()) {
        SrpiteLoadAsyncExtension::SetTaskHeadSpriteAsync(img, souID);
        img->SetAlpha(1);
    }

    infocard::ShowFinishTipsState(txt_Tips.Get(), group_TipsBtn.Get(),
                                  hints && hints->GetSouIsSeeAdv(souID));
    // Without hint data the hint counts as unseen, so the question mark and the ad button appear.
    if (hints && hints->GetSouIsSeeTriggerAdv(souID)) {
        if (engine::Text* t = txt_TriggerTips.Get()) t->SetAlpha(1);
        Shown(txt_TriggerTips, true);
        Shown(img_Head, true);
    } else {
        if (engine::Image* q = img_HeadQuestion.Get()) q->SetAlpha(1);
        Shown(img_HeadQuestion, true);
        infocard::EnableGroup(group_TriggerTipsBtn.Get());
    }

    openSeq_ = infocard::PlayCardOpen(this, nullptr, infocard::kSouvenirFrom);
}

void SouInfoTC_Hall::Close() {
    openSeq_.Kill();
    infocard::HideCard(*this);
    // The hint buttons test for a negative id, so this also turns them off while the card is
    // closed.
    nowSouID = -1;
}

void SouInfoTC_Hall::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    isCanClose = false;
    Close();
}

void SouInfoTC_Hall::Z_CLoseWinowWhite() {
    // Unlike the close button, this handler obeys isCanClose, which OpenWindow clears at the start
    // of each opening.
    if (!isCanClose) return;
    isCanClose = false;
    Close();
}

void SouInfoTC_Hall::Z_BtnCLick_SeeTriggerTips() {
    if (nowSouID < 0) return;
    infocard::PlayHintAd(
        "SouInfoTC_Hall",
        infocard::HintAdDone(this, nowSouID, false, &SouInfoTC_Hall::TriggerTipsGranted),
        kTriggerAdType, nowSouID);
}

void SouInfoTC_Hall::Z_BtnCLick_SeeFinishTips() {
    if (nowSouID < 0) return;
    infocard::PlayHintAd(
        "SouInfoTC_Hall",
        infocard::HintAdDone(this, nowSouID, true, &SouInfoTC_Hall::FinishTipsGranted),
        kFinishAdType, nowSouID);
}

void SouInfoTC_Hall::TriggerTipsGranted() {
    infocard::RevealTriggerTips(this, true);
}

void SouInfoTC_Hall::FinishTipsGranted() {
    infocard::RevealFinishTips(this);
}

bool SouInfoTC_Hall::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(SouInfoTC_Hall);
