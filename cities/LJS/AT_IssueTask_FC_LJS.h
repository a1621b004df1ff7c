#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The nine-piece swap in the scene, handed out by a giver. The pieces are
// dealt out once per visit while the slot is unfinished and answer taps only
// while the task runs; a solve completes the task.
class AT_IssueTask_FC_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FC_LJS>& f);

    static constexpr float kRestScale = 0.9f;

    void OnStart() override;
    // The base set-up, then the pieces answer taps.
    void InitATItem() override;
    void TaskTimeOut() override;
    void Z_ClickZi(int index);

    std::vector<engine::Handle<engine::Node>> nineTran;  // index = piece

    std::vector<engine::Vec3> ninePos;  // home positions, recorded at every level load
    // The pieces' tap elements, fetched at level load; index = piece.
    std::vector<engine::Handle<::ElementContent>> elementContent;
    bool alreadyOneOnChecked = false;
    int alreadyOnCheckedIndex = 0;

private:
    void OnLevelLoaded();
    void SetBoxes(bool on);
};
