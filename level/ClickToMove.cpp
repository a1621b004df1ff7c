/*
 * Moves a node sideways and back with two tweens started by the same tap. OnStart registers
 * ClickCloud on the ElementContent of its own node. ClickCloud closes the tap box, starts both
 * moves, the second with a delay, and leaves reopening the box to the second one's completion.
 */
#include "level/ClickToMove.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"

void ClickToMove::Describe(engine::Fields<ClickToMove>& f) {
    f.Field("cloud", &ClickToMove::cloud);
    f.Field("moveTime", &ClickToMove::moveTime);
    f.Field("moveDistance", &ClickToMove::moveDistance);
}

void ClickToMove::OnStart() {
    elementContent = GetComponent<ElementContent>();
    if (!elementContent) {
        engine::Log::Warning("ClickToMove: \"" + Name() + "\" has no ElementContent");
        return;
    }
    elementContent->AddL_ClickAction(engine::Action::Bind(this, &ClickToMove::ClickCloud));
}

void ClickToMove::ClickCloud() {
    // Checked before the box is closed: without a cloud there is no return move whose end would
    // open the box again.
    engine::Node* c = cloud.Get();
    if (!c) {
        engine::Log::Warning("ClickToMove: \"" + Name() + "\" has no cloud");
        return;
    }
    ElementContent* content = elementContent.Get();
    // With the box off, further taps cannot stack another pair of moves on the running ones.
    if (content) content->SetBoxState(false);
    // Additive moves: with moveTime above the return delay they overlap and
    // still end where the cloud started.
    engine::tween::LocalMoveAdd(c, {moveDistance, 0, 0}, moveTime);
    engine::Handle<ElementContent> h(content);
    // The delay counts from the tap. With moveTime 1 the cloud is aside at 1 s, sets off back at 3
    // s and is home at 4 s.
    engine::tween::LocalMoveAdd(c, {-moveDistance, 0, 0}, moveTime)
        .SetDelay(kReturnDelay)
        .OnComplete([h] {
            if (ElementContent* e = h.Get()) e->SetBoxState(true);
        });
}

QV_COMPONENT(ClickToMove);
