/*
 * Turns its node about the z axis while isCanRotate is set, scaling by frame time so the pace is
 * independent of the frame rate.
 */
#include "cities/DH/Rotate_TS1_DH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

void Rotate_TS1_DH::Describe(engine::Fields<Rotate_TS1_DH>& f) {
    f.Field("rotateSpeed", &Rotate_TS1_DH::rotateSpeed);
    f.Field("isCanRotate", &Rotate_TS1_DH::isCanRotate);
}

void Rotate_TS1_DH::OnUpdate() {
    if (!isCanRotate) return;
    GetNode()->Rotate({0, 0, rotateSpeed * engine::Time::DeltaTime()}, true);
}

QV_COMPONENT(Rotate_TS1_DH);
