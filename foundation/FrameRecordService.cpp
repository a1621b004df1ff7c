#include "foundation/FrameRecordService.h"

#include <cstdio>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"

void FrameRecordService::Describe(engine::Fields<FrameRecordService>& f) {
    f.Field("updateInterval", &FrameRecordService::updateInterval);
}

void FrameRecordService::OnStart() {
    timeLeft = updateInterval;
}

void FrameRecordService::OnUpdate() {
    // Real frame time: with the game paused (time scale 0) scaled time stands
    // still, and the meter should then read 0 rather than stop or divide by 0.
    const float dt = engine::Time::UnscaledDeltaTime();
    if (!(dt > 0)) return;
    timeLeft -= dt;
    accum += engine::Time::TimeScale() / dt;
    ++frames;
    if (timeLeft <= 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f",
                      static_cast<double>(accum / static_cast<float>(frames)));
        strFPSValue = std::string(" 当前fps=>") + buf;
        accum = 0;
        frames = 0;
        timeLeft = updateInterval;
    }
}

QV_COMPONENT(FrameRecordService);
