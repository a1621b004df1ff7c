#pragma once

#include <vector>

#include "cities/DH/Rotate_TS1_DH.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "theater/TheaterATTask.h"

// The Dunhuang theater: its spinners start turning with the run and go on
// after it.
class TheaterATTask_DH : public TheaterATTask {
public:
    static void Describe(engine::Fields<TheaterATTask_DH>& f);

    void InitTask() override;
    void TaskEnd() override;
    void StartRotate();

    std::vector<engine::Handle<Rotate_TS1_DH>> rotates;
};
