#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A giver's find whose items fly back to their display places (`pos`, by
// item) and stay there; items 3 and 4 show larger.
class AT_IssueTask_HHYK_HZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HHYK_HZ>& f);

    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::Node>> pos;

private:
    void Displayed(int index);
};
