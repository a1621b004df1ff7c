/*
 * Fills a souvenir card's texts and decides, for each of its two hints, between the text and the
 * button that unlocks it. The save's flags, kept per souvenir id, settle this when the card is
 * filled; SeeHint sets them after a free grant or a successful ad and then has the card swap
 * button for text. The helpers read cfg and nowSouID, so both must be set before they are called.
 * HideHints belongs ahead of them, since they switch on what applies and leave the rest as it was.
 */
#include "level/cards/SouInfoCard.h"

#include <functional>

#include "data/DataManager.h"
#include "data/PersistenceDataAsset.h"
#include "data/SouvenirCFG.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "level/cards/InfoCardAnim.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"

namespace {

namespace tw = engine::tween;

constexpr float kHintFadeSeconds = 0.2f;
constexpr float kHeadFadeSeconds = 0.3f;
const engine::Color kFinishTipsBrown{120 / 255.0f, 86 / 255.0f, 60 / 255.0f, 1};

engine::Tween FadeGraphic(engine::Graphic* g, float to, float duration) {
    return tw::To(
        g, [](engine::Graphic& x) { return x.Alpha(); },
        [](engine::Graphic& x, float a) { x.SetAlpha(a); }, to, duration);
}

void SetText(const engine::Handle<engine::Text>& h, const std::string& text) {
    if (engine::Text* t = h.Get()) t->SetText(text);
}

// Stops the button's clicks and fades it out, then runs `faded`; false (and
// nothing run) without a button.
bool FadeOutHintButton(const engine::Object* owner, engine::UiGroup* btn,
                       std::function<void()> faded) {
    if (!btn) return false;
    // Input stops before the fade, so a click during those 0.2 seconds does not request the hint
    // again.
    btn->SetInteractable(false);
    btn->SetBlocksRaycasts(false);
    tw::FadeGroup(btn, 0, kHintFadeSeconds).SetTarget(owner).OnComplete(std::move(faded));
    return true;
}

void FadeInText(const engine::Object* owner, engine::Text* text) {
    if (!text) return;
    // Made transparent before the node is activated; otherwise the text could flash at full
    // strength before fading in.
    text->SetAlpha(0);
    text->GetNode()->SetActive(true);
    FadeGraphic(text, 1, kHintFadeSeconds).SetTarget(owner);
}

}  // namespace

// Points into the data manager's own save structure, so flags set through it land there. Being
// static, it also serves an ad's answer that arrives after the card is gone.
PersistenceDataAsset* SouInfoCard::Hints() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.PersistenceDataAsset : nullptr;
}

void SouInfoCard::HideHints() {
    popup::SetShown(txt_TriggerTips, false);
    popup::SetShown(txt_Tips, false);
    popup::SetShown(group_TriggerTipsBtn, false);
    popup::SetShown(group_TipsBtn, false);
    popup::SetShown(img_Head, false);
    popup::SetShown(img_HeadQuestion, false);
}

void SouInfoCard::ShowSouvenirTexts(const std::string& noGiver) {
    SetText(txt_Des, cfg ? cfg->souvenirDescription : "");
    SetText(txt_Tips, cfg ? cfg->souvenirTips : "");
    SetText(txt_SouName, cfg ? cfg->souvenirName : "");
    SetText(txt_TriggerTips, cfg ? cfg->triggerInfo : "");
    PersistenceDataAsset* hints = Hints();
    // Must run before ShowTriggerHintState reads the flag, or the card would offer an ad for a
    // giver that does not exist. The second SetText replaces the "0" written just above.
    if (cfg && cfg->triggerInfo == "0") {
        // No giver: nothing to unlock.
        if (hints) hints->SetSouIsSeeTriggerAdv(nowSouID);
        SetText(txt_TriggerTips, noGiver);
    }
    // Without save data the hint counts as locked, so the button appears.
    if (!hints || !hints->GetSouIsSeeAdv(nowSouID)) {
        infocard::EnableGroup(group_TipsBtn.Get());
    } else if (engine::Text* t = txt_Tips.Get()) {
        t->SetAlpha(1);
        t->GetNode()->SetActive(true);
    }
}

bool SouInfoCard::ShowTriggerHintState() {
    PersistenceDataAsset* hints = Hints();
    if (hints && hints->GetSouIsSeeTriggerAdv(nowSouID)) {
        if (engine::Text* t = txt_TriggerTips.Get()) t->SetAlpha(1);
        popup::SetShown(txt_TriggerTips, true);
        popup::SetShown(img_Head, true);
        return true;
    }
    // RevealTriggerTips leaves the question mark at alpha 0, so it is made opaque again for the
    // next locked souvenir.
    if (engine::Image* q = img_HeadQuestion.Get()) q->SetAlpha(1);
    popup::SetShown(img_HeadQuestion, true);
    infocard::EnableGroup(group_TriggerTipsBtn.Get());
    return false;
}

void SouInfoCard::SeeHint(bool isFinishHint) {
    const int souID = nowSouID;
    // A closed card has id -1 and asks for nothing.
    if (souID < 0) return;
    // The flag is the souvenir's, even when the card moved on meanwhile or is
    // gone; the card shows the hint only while it still shows that souvenir.
    engine::Handle<SouInfoCard> self(this);
    auto done = [self, souID, isFinishHint](bool ok) {
        // A failed ad changes nothing: the flag stays unset and the button stays for another try.
        if (!ok) return;
        if (PersistenceDataAsset* hints = Hints()) {
            if (isFinishHint)
                hints->SetSouIsSeeAdv(souID);
            else
                hints->SetSouIsSeeTriggerAdv(souID);
        }
        SouInfoCard* card = self.Get();
        // If the ad began on souvenir 12 and the card now shows 15, the flag of 12 is saved and
        // the card is left alone; 12 appears unlocked when next opened. A closed card fails the
        // same test through its -1.
        if (!card || card->nowSouID != souID) return;
        if (isFinishHint)
            card->RevealFinishTips();
        else
            card->TriggerTipsGranted();
    };
    // A free hint takes the same path as a watched ad, at once, so its flag is saved too.
    if (HintIsFree(souID, isFinishHint)) {
        done(true);
    } else if (ADMgr* ads = ADMgr::Instance()) {
        ads->PlayAD(std::move(done), isFinishHint ? finishAdType_ : triggerAdType_, souID);
    } else {
        engine::Log::Error(std::string(who_) + ": 没有广告管理器");
    }
}

void SouInfoCard::RevealTriggerTips(bool fadeWithoutButton) {
    auto showText = engine::Guard(this, [this] {
        popup::SetShown(group_TriggerTipsBtn, false);
        FadeInText(this, txt_TriggerTips.Get());
    });
    if (!FadeOutHintButton(this, group_TriggerTipsBtn.Get(), showText)) {
        // The parameter matters only when there is no button; with one, the text fades in either
        // way.
        if (fadeWithoutButton) {
            showText();
        } else if (engine::Text* t = txt_TriggerTips.Get()) {
            t->SetAlpha(1);
            t->GetNode()->SetActive(true);
        }
    }
    // The giver's picture fades in while the question mark fades out.
    if (engine::Image* q = img_HeadQuestion.Get())
        FadeGraphic(q, 0, kHintFadeSeconds).SetTarget(this);
    if (engine::Image* head = img_Head.Get()) {
        head->SetAlpha(0);
        head->GetNode()->SetActive(true);
        FadeGraphic(head, 1, kHeadFadeSeconds).SetTarget(this);
    }
}

void SouInfoCard::RevealFinishTips() {
    auto showText = engine::Guard(this, [this] {
        popup::SetShown(group_TipsBtn, false);
        // The finish hint's text turns brown as it fades in.
        if (engine::Text* t = txt_Tips.Get()) {
            engine::Color brown = kFinishTipsBrown;
            // SetColor replaces the alpha as well, so the brown must carry 0 here or the text
            // would start opaque and the fade would not show.
            brown.a = 0;
            t->SetColor(brown);
            t->GetNode()->SetActive(true);
            FadeGraphic(t, 1, kHintFadeSeconds).SetTarget(this);
        }
    });
    // Without a button the text still fades in, straight away.
    if (!FadeOutHintButton(this, group_TipsBtn.Get(), showText)) showText();
}
