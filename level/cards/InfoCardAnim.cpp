/*
 * Builds the opening sequence of an info card and switches hint groups on and off. PlayOpen puts
 * the parts into their starting state before it makes any tween, then gathers the tweens and one
 * closing callback in a single sequence, which it returns so the caller can stop it.
 */
#include "level/cards/InfoCardAnim.h"

#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace infocard {

engine::Sequence PlayOpen(const engine::Object* owner, engine::Node* card, engine::Node* mask,
                          engine::UiGroup* group, engine::Node* closeBtn, engine::Node* imgFrame,
                          float fromScale, std::function<void()> done) {
    namespace tw = engine::tween;
    if (imgFrame) imgFrame->SetLocalScale({0, 0, 1});
    if (closeBtn) closeBtn->SetActive(false);
    if (card) card->SetLocalScale({fromScale, fromScale, 1});
    if (group) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (card) card->SetActive(true);
    if (mask) mask->SetActive(true);

    engine::Handle<engine::UiGroup> g(group);
    engine::Handle<engine::Node> close(closeBtn);
    engine::Handle<engine::Node> frame(imgFrame);
    // Handles are captured instead of raw pointers, because the group or the button may be
    // destroyed before the sequence ends; a part that is gone is skipped and `done` still runs.
    auto finish = [g, close, done = std::move(done)] {
        if (engine::UiGroup* grp = g.Get()) {
            grp->SetInteractable(true);
            grp->SetBlocksRaycasts(true);
        }
        if (engine::Node* c = close.Get()) c->SetActive(true);
        if (done) done();
    };

    engine::Sequence seq = engine::tween::NewSequence();
    if (card) seq.Insert(0, tw::ScaleTo(card, 1.0f, kScaleSeconds));
    if (group) seq.Insert(0, tw::FadeGroup(group, 1.0f, kFadeSeconds));
    // The frame starts when the group's fade ends, so the callback comes at 0.35 + 0.15 = 0.5 s.
    // Without a frame it comes at 0.35 s, the longer of the two opening tweens.
    if (imgFrame)
        seq.Insert(kFadeSeconds, tw::ScaleTo(imgFrame, 1.0f, kFrameSeconds));
    else
        seq.AppendInterval(0);
    seq.AppendCallback(std::move(finish));
    seq.SetTarget(owner);
    return seq;
}

void EnableGroup(engine::UiGroup* group) {
    if (!group) return;
    group->GetNode()->SetActive(true);
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
}

void DisableGroup(engine::UiGroup* group) {
    if (!group) return;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    group->GetNode()->SetActive(false);
}

}  // namespace infocard
