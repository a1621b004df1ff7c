#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The drum giver: once the request is accepted, a tap on the scene's drum
// (`trigger`) opens the drums panel (gameID 2); once the task has ended the
// drum opens nothing.
class AT_IssueTask_JB_JL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JB_JL>& f);

    static constexpr int kGameID = 2;

    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    bool isTriggerTask = false;
    engine::Handle<BaseGamePanel> game2_JB_JL;
    engine::Handle<::ElementContent> trigger;

protected:
    void OnTriggerGranted() override;

private:
    void DropTrigger();
};
