#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskBase.h"

// The paper-cut pairs' task (slot 5, no giver): the souvenir stays out of
// reach until the pairs window's win shows it in the panel.
class AT_Task5_FZJZ_HRB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task5_FZJZ_HRB>& f);

    static constexpr int kSlot = 5;

    AT_Task5_FZJZ_HRB() { isShowFinishCount = true; }

    // No items: the souvenir's tap element is scaled away instead.
    void InitATItem() override;
};
