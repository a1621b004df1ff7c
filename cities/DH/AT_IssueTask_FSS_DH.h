#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game4_2_FengShaTa_DH;

// The pagoda's statue head (slot 8): the head lies in the second tent's
// chest; finding it puts it back on the statue inside the pagoda. While its
// souvenir waits, the pagoda cannot be closed (its giver stands inside).
class AT_IssueTask_FSS_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FSS_DH>& f);

    static constexpr int kSlot = 8;

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<TC_Game4_2_FengShaTa_DH> tC_Game4_2_FengShaTa_DH;
    bool isInitDXT = false;  // the items were set up in this scene

private:
    void SetPagodaCloseActive(bool active);
};
