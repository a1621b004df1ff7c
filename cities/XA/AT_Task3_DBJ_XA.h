#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The pillar path (slot 3): the accepted request starts the pillar game
// (its panel's OnTaskArmed); the hall in the scene opens the panel
// (Z_OpenGame, bound in the scene).
class AT_Task3_DBJ_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task3_DBJ_XA>& f);

    static constexpr int kGameID = 3;

    void TriggerTask() override;
    void Z_OpenGame();

    engine::Handle<BaseGamePanel> dbj;
};
