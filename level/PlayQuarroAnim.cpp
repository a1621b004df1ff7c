/*
 * Plays a timed animation on a tap. OnStart caches the element on the same node, and Z_ClickQuarro
 * starts a timer whose first callback closes it and whose second, after playTime seconds, reopens
 * it.
 */
#include "level/PlayQuarroAnim.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"

void PlayQuarroAnim::Describe(engine::Fields<PlayQuarroAnim>& f) {
    f.Field("skeletonAnimation", &PlayQuarroAnim::skeletonAnimation);
    f.Field("playTime", &PlayQuarroAnim::playTime);
    f.Field("playName", &PlayQuarroAnim::playName);
    f.Field("endName", &PlayQuarroAnim::endName);
    f.Method("Z_ClickQuarro", &PlayQuarroAnim::Z_ClickQuarro);
}

void PlayQuarroAnim::OnStart() {
    chatElement = GetComponent<ElementContent>();
}

void PlayQuarroAnim::Z_ClickQuarro() {
    // Both callbacks capture this, so each is guarded by it, and the timer also has this component
    // as its target.
    PXUtils::TimeTween(playTime,
                       engine::Guard(this,
                                     [this] {
                                         // The handles are read when the callback runs, not at the
                                         // tap, so if one part is gone by then the other still
                                         // gets its change.
                                         if (ElementContent* e = chatElement.Get())
                                             e->SetBoxState(false);
                                         if (auto* s = skeletonAnimation.Get())
                                             s->SetAnimationName(playName);
                                     }),
                       engine::Guard(this,
                                     [this] {
                                         if (ElementContent* e = chatElement.Get())
                                             e->SetBoxState(true);
                                         if (auto* s = skeletonAnimation.Get())
                                             s->SetAnimationName(endName);
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(PlayQuarroAnim);
