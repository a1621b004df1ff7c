/*
 * Moves a pop-up's body with one tween handle and one closing flag. Open, Close and Hide kill the
 * running tween first, so the latest call wins and the follow-up of the one it replaced is lost.
 */
#include "level/popups/PopupShell.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/popups/PopupParts.h"

namespace popup {

void Shell::Open(Motion motion, std::function<void()> shown) {
    closing_ = false;
    scale_.Kill();
    SetShown(zhezhao_, true);
    SetShown(main_, true);
    if (engine::Node* body = main_.Get()) {
        body->SetLocalScale({motion.from, motion.from, motion.from});
        scale_ = engine::tween::ScaleTo(body, 1.0f, motion.seconds).SetEase(motion.ease);
        if (shown) scale_.OnComplete(engine::Guard(&owner_, std::move(shown)));
    } else if (shown) {
        // Without a body there is nothing to scale, so a timer of the same length keeps the
        // caller's timing.
        scale_ = PXUtils::TimeTween(motion.seconds, {}, engine::Guard(&owner_, std::move(shown)))
                     .SetTarget(&owner_);
    }
}

void Shell::Close(Motion motion, std::function<void()> then) {
    closing_ = true;
    scale_.Kill();
    auto closed = engine::Guard(&owner_, [this, then = std::move(then)] {
        // Hiding and clearing the flag come before `then`, so `then` may open this same pop-up
        // again without it being hidden afterwards.
        SetShown(main_, false);
        SetShown(zhezhao_, false);
        closing_ = false;
        if (then) then();
    });
    if (engine::Node* body = main_.Get())
        scale_ = engine::tween::ScaleTo(body, 0.0f, motion.seconds)
                     .SetEase(motion.ease)
                     .OnComplete(std::move(closed));
    else
        scale_ = PXUtils::TimeTween(motion.seconds, {}, std::move(closed)).SetTarget(&owner_);
}

void Shell::Hide() {
    closing_ = false;
    scale_.Kill();
    SetShown(main_, false);
    SetShown(zhezhao_, false);
}

bool Shell::IsOpen() const {
    // The body stays shown during the scale-out; closing_ is what turns the buttons off in that
    // time.
    return IsShown(main_) && !closing_;
}

}  // namespace popup
