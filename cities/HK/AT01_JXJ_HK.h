#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The rings of numbered balls (slot 1): once the giver has given the task,
// the element eleTc shows and opens panel 6, where the rings are turned into
// place; the slot's time-out ends the game there.
class AT01_JXJ_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT01_JXJ_HK>& f);

    static constexpr int kGameID = 6;

    void TriggerTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    void TaskManualFail() override;

    engine::Handle<::ElementContent> eleTc;
    engine::Handle<BaseGamePanel> tc;

private:
    void HideOpener();
};
