#pragma once

#include "cities/TW/AT_Task6_OXJYD_TW.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 14: items 0 and 4 are one pair, found together by a tap on either
// (item 4 counted first). Its souvenir reveals piece 3 of the slot-6 puzzle.
class AT_Task14_ZJYB_TW : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task14_ZJYB_TW>& f);

    static constexpr int kPiece = 3;
    static constexpr int kPairFirst = 4;
    static constexpr int kPairSecond = 0;

    void ClickAchieveItem(int clickItemIndex) override;
    void TaskGot() override;

    bool isHide = false;
    engine::Handle<AT_Task6_OXJYD_TW> paixu;
};
