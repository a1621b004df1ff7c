#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// Pick the right one: of the task's three items one, drawn when the task is
// accepted, is right and wins; a wrong one fails (2409) with a retry (2408)
// that replays the request, the same item still right and the wrong one dead.
class AT_IssueTask_JCZB_YN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JCZB_YN>& f);

    static constexpr int kItems = 3;
    static constexpr int kAgainText = 2408;
    static constexpr int kFailText = 2409;

    void InitATItem() override;
    void GameAgain();
    void CompleteTask(engine::Vec3 position) override;

    int win = 0;  // the right item

private:
    void Pick(int i);

    bool deciding_ = false;  // a pick's pop-ups are up
};
