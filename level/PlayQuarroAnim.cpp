#include "level/PlayQuarroAnim.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"

void PlayQuarroAnim::OnStart() {
    chatElement = GetComponent<ElementContent>();
}

void PlayQuarroAnim::Z_ClickQuarro() {
    PXUtils::TimeTween(playTime,
                       engine::Guard(this,
                                     [this] {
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
