#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskBase.h"

// A find without a giver: its two items take taps only after the second
// scene event (Z_OnComplete); finding both shows the souvenir, whose tap
// takes the bar slot.
class AT_TaskBase_LZJB_HZ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_LZJB_HZ>& f);

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void Z_OnComplete();

    int clickCount = 0;
    int arriveCount = 0;
};
