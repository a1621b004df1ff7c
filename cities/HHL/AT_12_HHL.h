#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PersonChainTask.h"

// The lost wallet (slot 12): items 0..2 are three characters tapped in
// turn, each saying where to go next (texts 3100-3102); the third completes
// the task 2 s later. Each step is taken once.
class AT_12_HHL : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT_12_HHL>& f);

    static constexpr int kFirstText = 3100;
    static constexpr float kCompleteDelay = 2.0f;

    AT_12_HHL();
};
