#pragma once

#include <vector>

#include "cities/TT/AT_TaskItem_TT.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The festival ribbons: each ribbon found hangs the next one of `tapes` on
// the arch. Once the task is given, tapping one of the wrong ribbons
// (`othertapes`) fails it at once (the failure pop-up with its reason, no
// retry); after the task has ended they do nothing. On a visit after the
// souvenir was taken every ribbon hangs from the start.
class AT_IssueTask_ZZBX_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZZBX_TT>& f);

    static constexpr int kSlot = 13;
    static constexpr int kWrongReasonText = 1225;

    void OnStart() override;
    void InitATItem() override;
    void ClickAchieveItem(int k) override;
    void CompleteTask(engine::Vec3 position) override;

    // A tap on wrong ribbon k.
    void ClickWrongTape(int k);

    std::vector<engine::Handle<AT_TaskItem_TT>> othertapes;
    std::vector<engine::Handle<engine::Node>> tapes;  // hung in this order
    bool isOver = false;                              // won or failed: wrong ribbons are dead
    int currentIdx = 0;                               // the next ribbon of tapes to hang
};
