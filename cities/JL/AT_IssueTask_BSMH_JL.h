#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A find task that builds a fence: each found item shows the next section,
// and a done slot shows the whole fence on later visits.
class AT_IssueTask_BSMH_JL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BSMH_JL>& f);

    // The load hook.
    void InitBSMH();

    std::vector<engine::Handle<engine::Node>> zhalan;
    int findTimes = 0;  // never reset: one section a found item

protected:
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;
};
