#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskBase.h"

// The picture swap's task (slot 10, no giver): the souvenir stays out of
// reach until the panel's win shows it.
class AT_Task10_XDMT_HRB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task10_XDMT_HRB>& f);

    static constexpr int kSlot = 10;

    AT_Task10_XDMT_HRB() { isShowFinishCount = true; }

    // No items: the souvenir's tap element is scaled away instead.
    void InitATItem() override;
};
