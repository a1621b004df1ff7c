/*
 * Plays a one-way find effect: the collider goes off and is not turned back on here, the content
 * rises to local height 1.5 in 0.4 s, and only then does the fade start and the element leave its
 * parent.
 */
#include "theater/TheaterElement_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"

void TheaterElement_HRB::Describe(engine::Fields<TheaterElement_HRB>& f) {
    f.Base<TheaterElement>();
}

namespace tw = engine::tween;

void TheaterElement_HRB::ClickItemEffect() {
    ::ElementContent* content = ElementContent();
    if (content) content->SetBoxState(false);
    isFound = true;
    if (!content) return;
    tw::LocalMoveY(content->GetNode(), 1.5f, 0.4f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::Guard(this, [this] {
            ::ElementContent* c = ElementContent();
            if (c && c->SprteR()) FadeSprite(c->SprteR(), 0, 0.3f).SetEase(engine::Ease::Linear);
            // Detached at the top of the rise, so the former parent's further movement no longer
            // carries it while the 0.3 s fade runs.
            GetNode()->SetParent(nullptr, true);
        }));
}

QV_COMPONENT(TheaterElement_HRB);
