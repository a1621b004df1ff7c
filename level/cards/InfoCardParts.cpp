/*
 * Holds the non-template steps of the souvenir and product cards: fading hint buttons, texts and
 * pictures, marking hints as seen, starting the hint ad and filling product texts. The reveal
 * templates in the header chain them, fading a button out first and bringing the text in from its
 * completion callback. Parts may be null, and a missing one is skipped.
 */
#include "level/cards/InfoCardParts.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SpecialtyCFG.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "platform/ADMgr.h"

namespace infocard {

namespace {

namespace tw = engine::tween;

constexpr float kHintFadeSeconds = 0.2f;
constexpr float kHeadFadeSeconds = 0.3f;
const engine::Color kFinishTipsBrown{120 / 255.0f, 86 / 255.0f, 60 / 255.0f, 1};

// Works through the alpha getter and setter of the base graphic, so images and texts share it. The
// fade-in callers set alpha to 0 beforehand, as the tween is given just its end value.
engine::Tween FadeGraphic(engine::Graphic* g, float to, float duration) {
    return tw::To(
        g, [](engine::Graphic& x) { return x.Alpha(); },
        [](engine::Graphic& x, float a) { x.SetAlpha(a); }, to, duration);
}

}  // namespace

PersistenceDataAsset* Hints() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.PersistenceDataAsset : nullptr;
}

// Only the part for the current state is switched on; the other is left as it was, so both need
// hiding first, as HideHints does.
void ShowFinishTipsState(engine::Text* tips, engine::UiGroup* tipsBtn, bool unlocked) {
    if (!unlocked) {
        EnableGroup(tipsBtn);
        return;
    }
    if (tips) {
        tips->SetAlpha(1);
        tips->GetNode()->SetActive(true);
    }
}

void FadeInHead(const engine::Object* owner, engine::Image* question, engine::Image* head) {
    if (question) FadeGraphic(question, 0, kHintFadeSeconds).SetTarget(owner);
    if (head) {
        head->SetAlpha(0);
        head->GetNode()->SetActive(true);
        FadeGraphic(head, 1, kHeadFadeSeconds).SetTarget(owner);
    }
}

// Clicks stop before the fade starts, so a second tap during the 0.2 s does not reach the button.
// On false, `faded` is dropped and the caller must do the follow-up itself, as RevealFinishTips
// does.
bool FadeOutHintButton(const engine::Object* owner, engine::UiGroup* btn,
                       std::function<void()> faded) {
    if (!btn) return false;
    btn->SetInteractable(false);
    btn->SetBlocksRaycasts(false);
    tw::FadeGroup(btn, 0, kHintFadeSeconds).SetTarget(owner).OnComplete(std::move(faded));
    return true;
}

void FadeInTriggerText(const engine::Object* owner, engine::Text* text) {
    if (!text) return;
    text->SetAlpha(0);
    text->GetNode()->SetActive(true);
    FadeGraphic(text, 1, kHintFadeSeconds).SetTarget(owner);
}

void FadeInFinishText(const engine::Object* owner, engine::Text* text) {
    if (!text) return;
    // The colour is set with alpha 0 before the node shows, so the text does not flash, and the
    // fade then changes alpha alone.
    engine::Color brown = kFinishTipsBrown;
    brown.a = 0;
    text->SetColor(brown);
    text->GetNode()->SetActive(true);
    FadeGraphic(text, 1, kHintFadeSeconds).SetTarget(owner);
}

void SetHintSeen(PersistenceDataAsset& hints, int souID, bool isFinishHint) {
    if (isFinishHint)
        hints.SetSouIsSeeAdv(souID);
    else
        hints.SetSouIsSeeTriggerAdv(souID);
}

// Without an ad manager `done` is never called, so the hint stays unseen and its button stays.
void PlayHintAd(const char* who, std::function<void(bool)> done, int adType, int souID) {
    if (ADMgr* ads = ADMgr::Instance())
        ads->PlayAD(std::move(done), adType, souID);
    else
        engine::Log::Error(std::string(who) + ": 没有广告管理器");
}

void SetProductTexts(engine::Text* title, engine::Text* description, const SpecialtyCFG* row) {
    CFGMananger* cfgs = CFGMananger::Instance();
    const std::string font = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    // A null row still writes empty strings, which clears the text of the product shown before.
    if (title) {
        title->SetFontName(font);
        title->SetText(row ? row->specialtyName : std::string());
    }
    if (description) {
        description->SetFontName(font);
        description->SetText(row ? row->specialtyDescription : std::string());
    }
}

}  // namespace infocard
