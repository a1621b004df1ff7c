#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Guangdong's task manager: once the framework has started every unfinished
// slot, the done looks of the crutch (slot 12) and the cups (slot 4) are put
// back on every visit.
class ATBaseMananger_GD : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_GD>& f);

    static constexpr int kCupSlot = 4;
    static constexpr int kCrutchSlot = 12;

    void InitTask() override;
};
