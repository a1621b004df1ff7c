#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The knight board's task (slot 0), without a giver: from the level's start
// its board in the scene opens the panel (gameID 0), whatever the visit's
// trigger limit. The win shows the souvenir at trans_FinishPos; giving up
// only shuts the board for the visit.
class AT_Task0_FQBMY_XA : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task0_FQBMY_XA>& f);

    static constexpr int kGameID = 0;

    void InitTask() override;
    // At trans_FinishPos, whatever position it is given.
    void CompleteTask(engine::Vec3 position) override;
    // Only the board's tap box off: the framework's failure does not run.
    void TaskManualFail() override;

    engine::Handle<::ElementContent> ele_Game0Open;
    engine::Handle<engine::Node> trans_FinishPos;

private:
    void BoardOff();
};
