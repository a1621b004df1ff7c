#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// Finds among decoys: of the task's fifteen items the first twelve are found
// as usual (the bar counts to 12); the last three are decoys whose tap fails
// the task (2424), with no retry.
class AT_IssueTask_SL_YN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SL_YN>& f);

    static constexpr int kItems = 15;
    static constexpr int kDecoys = 3;
    static constexpr int kFailText = 2424;

    void InitTask() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;

private:
    int FirstDecoy() const;
    void TapDecoy(int i);

    bool failing_ = false;  // a decoy's pop-up is up
};
