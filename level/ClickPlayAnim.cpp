#include "level/ClickPlayAnim.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void ClickPlayAnim::SetClickable(bool on) {
    ChatElement* e = element.Get();
    if (ElementContent* content = e ? e->ElementContent() : nullptr) content->SetBoxState(on);
}

void ClickPlayAnim::Z_Click() {
    engine::Handle<ClickPlayAnim> self(this);
    PXUtils::TimeTween(
        time,
        [self] {
            if (ClickPlayAnim* c = self.Get()) {
                c->SetClickable(false);
                if (engine::ArmaturePlayer* a = c->anim.Get()) a->Play(c->playName);
            }
        },
        [self] {
            if (ClickPlayAnim* c = self.Get()) {
                c->SetClickable(true);
                if (engine::ArmaturePlayer* a = c->anim.Get()) a->Play(c->stopName);
            }
        })
        .SetTarget(this);
}

QV_COMPONENT(ClickPlayAnim);
