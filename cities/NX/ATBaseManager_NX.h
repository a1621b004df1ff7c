#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/ATBaseMananger.h"

// The task manager of Ningxia: a visit offers one of two alternative tasks,
// slot 0's or slot 13's, by showing one of their trigger objects (both
// hidden in the scene). A finished one gives way to the other; with both
// finished or neither, a draw decides, again on each visit.
class ATBaseManager_NX : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseManager_NX>& f);

    static constexpr int kFirstSlot = 0;
    static constexpr int kSecondSlot = 13;

    // The entry of chufa to show: 1 when only slot 0 is finished, 0 when
    // only slot 13 is, else `draw` (0 or 1).
    static int ChooseTrigger(bool firstFinished, bool secondFinished, int draw);

    void InitTask() override;

    // Entry 0 belongs to slot 0's task, entry 1 to slot 13's.
    std::vector<engine::Handle<engine::Node>> chufa;
};
