#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_KZYHQ_NX;

// The panel of the six desks (gameID 2): the desks and the items stand in
// it; every rule is its task's.
class TC_Game2_KZYHQ_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_KZYHQ_NX>& f);

    engine::Handle<AT_IssueTask_KZYHQ_NX> aT_IssueTask_KZYHQ_NX;

protected:
    AT_TaskBase* PanelTask() const override;
};
