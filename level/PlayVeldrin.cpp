#include "level/PlayVeldrin.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void PlayVeldrin::OnStart() {
    element = GetComponent<ElementContent>();
    if (engine::ArmaturePlayer* a = obj.Get()) a->StopAll();
}

void PlayVeldrin::PlayContoller() {
    engine::Handle<PlayVeldrin> self(this);
    PXUtils::TimeTween(
        time,
        [self] {
            if (PlayVeldrin* p = self.Get()) {
                if (ElementContent* e = p->element.Get()) e->SetBoxState(false);
                if (engine::ArmaturePlayer* a = p->obj.Get()) a->Play();
            }
        },
        [self] {
            if (PlayVeldrin* p = self.Get()) {
                if (ElementContent* e = p->element.Get()) e->SetBoxState(true);
                if (engine::ArmaturePlayer* a = p->obj.Get()) a->StopAll();
            }
        })
        .SetTarget(this);
}

QV_COMPONENT(PlayVeldrin);
