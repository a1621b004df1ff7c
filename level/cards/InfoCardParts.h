#pragma once

#include <functional>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "level/cards/InfoCardAnim.h"
#include "level/popups/PopupParts.h"

class PersistenceDataAsset;
class SpecialtyCFG;

// Steps the level's and the hall's souvenir and product cards share. The
// templates take the card itself and reach only the parts both cards name
// alike (each card declares where they are found); everything else stays in
// the card.
namespace infocard {

// The save's hint flags; null without a data manager.
PersistenceDataAsset* Hints();

template <class C>
void Shown(const engine::Handle<C>& part, bool shown) {
    if (C* c = part.Get()) c->GetNode()->SetActive(shown);
}
inline void Shown(const engine::Handle<engine::Node>& part, bool shown) {
    popup::SetShown(part, shown);
}

// Plays the open animation; the card may be closed by a tap beside it once
// it is done.
template <class Card>
engine::Sequence PlayCardOpen(Card* card, engine::Node* imgFrame, float fromScale) {
    return PlayOpen(card, card->main.Get(), card->zhezhao.Get(), card->canvansGroup.Get(),
                    card->obj_Close.Get(), imgFrame, fromScale,
                    engine::Guard(card, [card] { card->isCanClose = true; }));
}

// Hidden until opened.
template <class Card>
void HideCard(Card& card) {
    popup::SetShown(card.main, false);
    popup::SetShown(card.zhezhao, false);
}

// --- Souvenir card ---

// Both hints, their buttons and the giver's head start hidden on each open.
template <class Card>
void HideHints(Card& c) {
    Shown(c.txt_TriggerTips, false);
    Shown(c.txt_Tips, false);
    Shown(c.group_TriggerTipsBtn, false);
    Shown(c.group_TipsBtn, false);
    Shown(c.img_Head, false);
    Shown(c.img_HeadQuestion, false);
}

// An unlocked finish hint shows its text, a locked one its ad button.
void ShowFinishTipsState(engine::Text* tips, engine::UiGroup* tipsBtn, bool unlocked);

// The giver's picture fades in while the question mark fades out.
void FadeInHead(const engine::Object* owner, engine::Image* question, engine::Image* head);

// Stops the hint button's clicks and fades it out, then runs `faded`; false
// (and nothing run) without a button.
bool FadeOutHintButton(const engine::Object* owner, engine::UiGroup* btn,
                       std::function<void()> faded);

// The hint texts' fade in; the finish hint turns its brown.
void FadeInTriggerText(const engine::Object* owner, engine::Text* text);
void FadeInFinishText(const engine::Object* owner, engine::Text* text);

// Marks the trigger hint (or the finish hint) of `souID` as seen.
void SetHintSeen(PersistenceDataAsset& hints, int souID, bool isFinishHint);

// The ad's outcome for souvenir `souID`: the hint's flag is the souvenir's,
// even when the card moved on meanwhile; the card shows it only while it
// still shows that souvenir.
template <class Card>
std::function<void(bool)> HintAdDone(Card* card, int souID, bool isFinishHint,
                                     void (Card::*granted)()) {
    engine::Handle<Card> self(card);
    return [self, souID, isFinishHint, granted](bool ok) {
        if (!ok) return;
        if (PersistenceDataAsset* hints = Hints()) SetHintSeen(*hints, souID, isFinishHint);
        Card* c = self.Get();
        if (c && c->nowSouID == souID) (c->*granted)();
    };
}
// Plays the rewarded ad of `adType`; `who` names the card in the log line
// when there is no ad manager.
void PlayHintAd(const char* who, std::function<void(bool)> done, int adType, int souID);

// The trigger hint's button gives way to its text and the giver's head.
// Without a button the text fades in, or with `fadeWithoutButton` false
// shows at once.
template <class Card>
void RevealTriggerTips(Card* card, bool fadeWithoutButton) {
    auto showText = engine::Guard(card, [card] {
        Shown(card->group_TriggerTipsBtn, false);
        FadeInTriggerText(card, card->txt_TriggerTips.Get());
    });
    if (!FadeOutHintButton(card, card->group_TriggerTipsBtn.Get(), showText)) {
        if (fadeWithoutButton) {
            showText();
        } else if (engine::Text* t = card->txt_TriggerTips.Get()) {
            t->SetAlpha(1);
            t->GetNode()->SetActive(true);
        }
    }
    FadeInHead(card, card->img_HeadQuestion.Get(), card->img_Head.Get());
}

// The finish hint's button gives way to its text.
template <class Card>
void RevealFinishTips(Card* card) {
    auto showText = engine::Guard(card, [card] {
        Shown(card->group_TipsBtn, false);
        FadeInFinishText(card, card->txt_Tips.Get());
    });
    if (!FadeOutHintButton(card, card->group_TipsBtn.Get(), showText)) showText();
}

// --- Product card ---

// Name and description of `row` (may be null: empty texts) in the
// language's font.
void SetProductTexts(engine::Text* title, engine::Text* description, const SpecialtyCFG* row);

// 1 = top.
inline void SetScrollPos(engine::ScrollView* scroll, float value) {
    if (scroll) scroll->SetVerticalNormalized(value);
}

}  // namespace infocard
