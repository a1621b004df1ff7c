/*
 * Places the listed nodes around a circle at start, logging each angle and position as it goes.
 */
#include "cities/DH/SetPosition_TS1_DH.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void SetPosition_TS1_DH::Describe(engine::Fields<SetPosition_TS1_DH>& f) {
    using T = SetPosition_TS1_DH;
    f.Field("allChilds", &T::allChilds);
    f.Field("childCount", &T::childCount);
    f.Field("radius", &T::radius);
}

namespace {

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

void SetPosition_TS1_DH::OnStart() {
    if (childCount <= 0) {
        // The step is 360 / childCount: a bad count would divide by zero.
        engine::Log::Error("圆形排列的个数必须为正数:" + std::to_string(childCount));
        return;
    }
    // Integer division drops the remainder: 7 places give a step of 51, so the seventh sits at 306
    // and the gap back to the top is 54 degrees.
    const int step = 360 / childCount;
    for (size_t i = 0; i < allChilds.size(); ++i) {
        const int angle = step * static_cast<int>(i);
        // Sine feeds x and cosine feeds y, so with radius 2 an angle of 0 lands at (0, 2) and 90
        // at (2, 0).
        const double rad = angle * 3.14159265358979323846 / 180.0;
        const float x = static_cast<float>(std::sin(rad) * radius);
        const float y = static_cast<float>(std::cos(rad) * radius);
        engine::Log::Info("_angle:" + std::to_string(angle) + "---_x:" + Num(x) +
                          "---_y:" + Num(y));
        if (engine::Node* child = allChilds[i].Get()) child->SetLocalPosition({x, y, 0});
    }
}

QV_COMPONENT(SetPosition_TS1_DH);
