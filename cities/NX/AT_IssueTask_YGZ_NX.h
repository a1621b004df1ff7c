#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

class TC_Game5_NMB_NX;

// The door and the fight: the scene element opens the door panel (gameID
// 4), which leads into the fight panel (gameID 5). The grant starts the
// fight's countdown at once; the fifth hit completes the task, and the
// fight panel stays shut (its close button hidden) until the souvenir is
// taken. The slot's time-out stops the fight and closes its panel.
class AT_IssueTask_YGZ_NX : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YGZ_NX>& f);

    static constexpr int kDoorGameID = 4;

    AT_IssueTask_YGZ_NX();

    void OnStart() override;
    void TaskGot() override;

    TC_Game5_NMB_NX* Fight() const;

    engine::Handle<::ElementContent> elementContent;

protected:
    void OnTriggerGranted() override;
    // The fight started at the grant already.
    void OnArmed() override {}
};
