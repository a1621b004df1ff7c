#include "level/PlayQuarroAnim.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void PlayQuarroAnim::OnStart() {
    chatElement = GetComponent<ElementContent>();
}

void PlayQuarroAnim::Z_ClickQuarro() {
    engine::Handle<PlayQuarroAnim> self(this);
    PXUtils::TimeTween(
        playTime,
        [self] {
            if (PlayQuarroAnim* p = self.Get()) {
                if (ElementContent* e = p->chatElement.Get()) e->SetBoxState(false);
                if (auto* s = p->skeletonAnimation.Get()) s->SetAnimationName(p->playName);
            }
        },
        [self] {
            if (PlayQuarroAnim* p = self.Get()) {
                if (ElementContent* e = p->chatElement.Get()) e->SetBoxState(true);
                if (auto* s = p->skeletonAnimation.Get()) s->SetAnimationName(p->endName);
            }
        })
        .SetTarget(this);
}

QV_COMPONENT(PlayQuarroAnim);
