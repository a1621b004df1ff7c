/*
 * Runs the open and close cycle of an info card. Both tap handlers go through Close, which hides
 * the card and then calls OnClosed. The flag isCanClose is set when the opening animation ends,
 * and only the mask's tap waits for it.
 */
#include "level/cards/InfoCard.h"

#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/cards/InfoCardAnim.h"
#include "level/popups/PopupParts.h"

void InfoCard::OnCreate() {
    HideCard();
}

void InfoCard::PlayCardOpen(engine::Node* imgFrame, float fromScale) {
    openSeq_.Kill();
    openSeq_ =
        infocard::PlayOpen(this, main.Get(), zhezhao.Get(), canvansGroup.Get(), obj_Close.Get(),
                           imgFrame, fromScale, engine::Guard(this, [this] { isCanClose = true; }));
}

void InfoCard::HideCard() {
    // An opening animation still under way must not go on working on a hidden card.
    openSeq_.Kill();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void InfoCard::Close() {
    // Hiding comes first: if OnClosed leads to the card being opened again, a later hide would
    // close it at once.
    HideCard();
    OnClosed();
}

void InfoCard::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    // Cleared before Close, so that the next opening starts with the mask's tap disabled until its
    // animation ends.
    isCanClose = false;
    Close();
}

void InfoCard::Z_CLoseWinowWhite() {
    if (!isCanClose) return;
    isCanClose = false;
    Close();
}

bool InfoCard::IsOpen() const {
    return popup::IsShown(main);
}
