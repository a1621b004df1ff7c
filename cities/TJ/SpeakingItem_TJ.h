#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Speaking.h"

// A speaking item of Tianjin's shows: its task makes it speak in a 3 s
// bubble. The two kinds differ in the bubble's side (BubbleOffset).
class SpeakingItem_TJ : public AT_TaskItem_Speaking {
public:
    static void Describe(engine::Fields<SpeakingItem_TJ>& f);

    static constexpr float kSpeakSeconds = 3;

protected:
    float SpeakSeconds() const override { return kSpeakSeconds; }
};
