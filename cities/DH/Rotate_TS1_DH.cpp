#include "cities/DH/Rotate_TS1_DH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

void Rotate_TS1_DH::OnUpdate() {
    if (!isCanRotate) return;
    GetNode()->Rotate({0, 0, rotateSpeed * engine::Time::DeltaTime()}, true);
}

QV_COMPONENT(Rotate_TS1_DH);
