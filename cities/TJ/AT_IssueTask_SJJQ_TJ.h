#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// The pairs of the festival stall: items belong together two by two (0 with
// 1, 2 with 3, ...). After the first of a pair only its partner may follow:
// any other item fails the task at once. The last find opens the success
// pop-up, and the task completes when it closes.
class AT_IssueTask_SJJQ_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SJJQ_TJ>& f);

    static constexpr int kWrongText = 2040;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    // The success pop-up first; the completion when it closes.
    void CompleteTask(engine::Vec3 position) override;
    // The partner of item `index`.
    static int RightChoose(int index);

    int lastSelectIndex = -1;  // the first of the open pair; -1: none

protected:
    // Opens a pair (its partner joins the hint glow) or closes it.
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;

private:
    bool failing_ = false;  // the wrong pick's pop-up shows
};
