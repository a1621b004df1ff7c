#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Finds that reveal clay pots (slot 13): the n-th find, whichever item,
// shows pot n - 1; a finished slot shows every pot on later visits.
class AT_IssueTask_DYTT_YN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_DYTT_YN>& f);

    static constexpr int kSlot = 13;

    void ClickAchieveItem(int clickItemIndex) override;
    // The slot-13 hook.
    void InitDYTT();

    std::vector<engine::Handle<engine::Node>> shaguo;
    int nowNum = -1;  // the last pot shown
};
