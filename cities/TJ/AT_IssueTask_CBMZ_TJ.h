#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The opera masks (slot 6): a plain find, each find revealing the next of
// the scene's masks; once the slot is finished every mask shows from the
// start of the visit.
class AT_IssueTask_CBMZ_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_CBMZ_TJ>& f);

    // The slot's set-up on every visit.
    void InitCBMZ();
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::Node>> mazhao;  // one per item, hidden until revealed
    int clickTimes = 0;
};
