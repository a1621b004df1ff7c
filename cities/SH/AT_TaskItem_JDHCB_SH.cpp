/*
 * Shows and hides a person's question together with its answer bubbles. ShowTaskDialog keeps the
 * chat bubble it used in `chatModel`, so that CloseTaskDialog ends that same one. The answers'
 * colliders follow the fades, and judging a tapped answer is left to other code.
 */
#include "cities/SH/AT_TaskItem_JDHCB_SH.h"

#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_TaskItem_JDHCB_SH::Describe(engine::Fields<AT_TaskItem_JDHCB_SH>& f) {
    using T = AT_TaskItem_JDHCB_SH;
    f.Base<AT_TaskItem>();
    f.Field("taskDialog", &T::taskDialog);
    f.Field("btns", &T::btns);
    f.Field("rightBtn", &T::rightBtn);
}

namespace {

// Tweens only the alpha of the content's sprite, over kFade seconds, starting from its present
// value. Without content or a sprite renderer it returns an empty tween.
engine::Tween FadeBubble(::ElementContent* c, float to) {
    engine::SpriteRenderer* sr = c ? c->SprteR() : nullptr;
    if (!sr) return {};
    return engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, to, AT_TaskItem_JDHCB_SH::kFade);
}

}  // namespace

void AT_TaskItem_JDHCB_SH::ShowTaskDialog() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTriggerChatModel* bubble = level ? level->GetIssueTaskChat(isTopElement) : nullptr;
    chatModel = bubble;
    if (bubble) {
        // Held until the question is closed.
        bubble->chatStrDuringTime = kHold;
        bubble->ShowChat(givertask::ChatAnchor(this), taskDialog, "",
                         engine::Guard(this, [this] { ShowPaoPao(); }), false, chatOffset);
    }
    // Outside the `if`, so the answers start to fade in at once, even when no chat bubble is
    // available.
    ShowPaoPao();
}

void AT_TaskItem_JDHCB_SH::ShowPaoPao() {
    for (const auto& h : btns) {
        ::ElementContent* c = h.Get();
        if (!c) continue;
        // The fade lasts a second and the element may be gone by its end, so the callback holds a
        // handle and checks it instead of keeping the raw pointer.
        engine::Handle<::ElementContent> ch(c);
        FadeBubble(c, 1).SetTarget(this).OnComplete([ch] {
            if (::ElementContent* b = ch.Get()) b->SetBoxState(true);
        });
    }
}

void AT_TaskItem_JDHCB_SH::ClosePaoPao() {
    for (const auto& h : btns) {
        ::ElementContent* c = h.Get();
        if (!c) continue;
        // Switched off as the fade-out starts, unlike ShowPaoPao, which switches the collider on
        // only when its fade is complete.
        c->SetBoxState(false);
        FadeBubble(c, 0).SetTarget(this);
    }
}

void AT_TaskItem_JDHCB_SH::CloseTaskDialog() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    ClosePaoPao();
}

QV_COMPONENT(AT_TaskItem_JDHCB_SH);
