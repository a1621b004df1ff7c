/*
 * Lowers the platform each frame and carries it back to the top, counting the wraps.
 */
#include "cities/SD/TC_WQGJ_di_SD.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"
#include "level/NodeSteps.h"

void TC_WQGJ_di_SD::Describe(engine::Fields<TC_WQGJ_di_SD>& f) {
    f.Field("trap", &TC_WQGJ_di_SD::trap);
    f.Field("targetCount", &TC_WQGJ_di_SD::targetCount);
}

void TC_WQGJ_di_SD::OnUpdate() {
    Sink(engine::Time::DeltaTime());
}

void TC_WQGJ_di_SD::Sink(float dt) {
    engine::Node* n = GetNode();
    engine::Vec3 p = n->LocalPosition();
    p.y -= kSinkUnits * kUnit * dt;
    if (p.y < kBottom) {
        // Adding kWrap keeps the overshoot: -391 becomes 409, not 410, so the spacing between
        // platforms holds.
        p.y += kWrap;
        ++count;
        if (count == targetCount) nodesteps::SetShown(trap, true);
    }
    n->SetLocalPosition(p);
}

QV_COMPONENT(TC_WQGJ_di_SD);
