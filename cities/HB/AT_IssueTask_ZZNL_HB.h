#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_IssueTask_NJSHT_HB;

// Slot 14, the find over five visits: five items in the order they are to be
// found, inactive in the scene, one shown a visit (the first at the first
// grant, each later one at a later visit's start, when the task starts by
// itself). Each find is saved at once as the level record's last element,
// which the restaurant shares. A fifth find whose souvenir was not taken
// completes the task at the next start, once the bar grants its slot.
class AT_IssueTask_ZZNL_HB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZZNL_HB>& f);

    static constexpr int kSlot = 14;
    static constexpr int kItems = 5;
    static constexpr float kRestoreDelay = 0.1f;

    void OnStart() override;
    // The level's start, 0.1 s later (every task has started by then):
    // puts back the progress the record holds.
    void InitZZNL();
    void ClickTriggerEle() override;
    void InitATItem() override;

    engine::Handle<AT_IssueTask_NJSHT_HB> aT_IssueTask_NJSHT_HB;
    int findTimes = 0;  // items found, counted on from the restored progress
    int findData = 0;   // the progress p, 0..5

protected:
    // Counts the find in the record before the bar and the bubble hear of it.
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;

private:
    void Restore(int p);
    void ShowItem(int i);
};
