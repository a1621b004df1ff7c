/*
 * Passes the item's bubble calls to one choice set, which works on the item's own node list and
 * showing flag and switches the taps through SetImages.
 */
#include "cities/TJ/AT_TaskItem_XH_TJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_TaskItem_XH_TJ::Describe(engine::Fields<AT_TaskItem_XH_TJ>& f) {
    using T = AT_TaskItem_XH_TJ;
    f.Base<SpeakingItem_TJ>();
    f.Field("paopao", &T::paopao);
    f.Field("paopaoBtn", &T::paopaoBtn);
    f.Field("paopaoImg", &T::paopaoImg);
    f.Method("start", &T::start);
}

void AT_TaskItem_XH_TJ::ClickChat() {
    engine::Log::Info("ClickChat");
    SpeakingItem_TJ::ClickChat();
}

// Without the check an item with an empty list would still turn isShowingChoose to true, though
// nothing grows.
void AT_TaskItem_XH_TJ::ShowChoose() {
    if (HasBubbles()) set_.Open();
}

void AT_TaskItem_XH_TJ::CloseChoose() {
    if (HasBubbles()) set_.Close();
}

// Needs no HasBubbles check: the set ignores an index outside the list.
void AT_TaskItem_XH_TJ::ClosePaopao(int p) {
    set_.CloseOne(p);
}

void AT_TaskItem_XH_TJ::ShowPaopao(int p) {
    set_.OpenOne(p);
}

void AT_TaskItem_XH_TJ::start() {
    set_.SetAll(kHidden);
}

void AT_TaskItem_XH_TJ::SetImages(bool on) {
    for (const auto& img : paopaoImg)
        if (engine::Image* image = img.Get()) image->SetRaycastTarget(on);
}

QV_COMPONENT(AT_TaskItem_XH_TJ);
