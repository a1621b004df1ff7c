#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game2_YST_LS;

// The butter-tea bucket: the entry opens the weighing game (panel 2) from
// the first frame on; its controls answer from the grant. A total of
// exactly 100 completes the task; the panel stays shut until the souvenir
// is taken. A time-out or a give-up leaves the game over.
class AT_Issue_YouSuTong : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_YouSuTong>& f);

    static constexpr int kGameID = 2;

    void OnStart() override;
    void InitATItem() override;
    void TaskGot() override;
    void CloseTask() override;

    engine::Handle<::ElementContent> entry;
    engine::Handle<TC_Game2_YST_LS> tc_comp;
};
