#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A frame-rate meter: every updateInterval seconds, the average of
// time scale / frame time over the frames since the last reading.
class FrameRecordService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<FrameRecordService>& f);

    void OnStart() override;
    void OnUpdate() override;

    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeLeft = 0;
    std::string strFPSValue;  // the last reading
};
