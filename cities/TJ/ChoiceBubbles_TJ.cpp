/*
 * Grows and shrinks a set of bubbles with one tween per bubble, and turns the set's buttons on or
 * off around those tweens. Open and Close go by the owner's showing flag, which OpenOne and
 * CloseOne leave alone. Every tween is started through Run, so a new one first kills the one
 * before it on the same bubble.
 */
#include "cities/TJ/ChoiceBubbles_TJ.h"

#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"

namespace tween = engine::tween;

engine::Node* ChoiceBubbles_TJ::At(int i) const {
    return i >= 0 && i < static_cast<int>(bubbles_.size()) ? bubbles_[i].Get() : nullptr;
}

void ChoiceBubbles_TJ::Run(int i, engine::Tween tween) {
    // Sized here and not in the constructor, because the list belongs to the owner and can be
    // filled later.
    if (static_cast<int>(running_.size()) < static_cast<int>(bubbles_.size()))
        running_.resize(bubbles_.size());
    // A growth killed by a closing must not switch the buttons back on.
    running_[i].Kill();
    running_[i] = tween;
}

void ChoiceBubbles_TJ::Open() {
    if (showing_) return;
    showing_ = true;
    for (int i = 0; i < static_cast<int>(bubbles_.size()); ++i) OpenOne(i);
}

void ChoiceBubbles_TJ::OpenOne(int i) {
    engine::Node* b = At(i);
    if (!b) return;
    // The switch covers the whole set, so the first growth to finish turns on all its buttons.
    Run(i, tween::ScaleTo(b, shown_, kSeconds)
               .SetEase(engine::Ease::OutBack)
               .OnComplete(engine::Guard(&owner_, [this] { SetButtons(true); })));
}

void ChoiceBubbles_TJ::Close() {
    if (!showing_) return;
    showing_ = false;
    SetButtons(false);
    for (int i = 0; i < static_cast<int>(bubbles_.size()); ++i)
        if (engine::Node* b = At(i))
            Run(i, tween::ScaleTo(b, hidden_, kSeconds).SetEase(engine::Ease::InBack));
}

void ChoiceBubbles_TJ::CloseOne(int i) {
    engine::Node* b = At(i);
    if (!b) return;
    SetButtons(false);
    Run(i, tween::ScaleTo(b, hidden_, kSeconds)
               .SetEase(engine::Ease::InBack)
               .OnComplete(engine::Guard(&owner_, [this] { SetButtons(true); })));
}

void ChoiceBubbles_TJ::SetAll(engine::Vec3 scale) {
    for (int i = 0; i < static_cast<int>(bubbles_.size()); ++i) {
        // running_ can still be shorter than the list, or empty, when no tween has been started
        // yet.
        if (i < static_cast<int>(running_.size())) running_[i].Kill();
        if (engine::Node* b = At(i)) b->SetLocalScale(scale);
    }
}
