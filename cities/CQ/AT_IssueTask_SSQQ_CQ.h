#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The queue at the noodle stall: the giver's first request, once it has
// shown, sends the first wave of queue-jumpers (the panel's OnTaskArmed);
// the queue in the scene opens the panel (ClickTrigger, bound in the scene).
class AT_IssueTask_SSQQ_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SSQQ_CQ>& f);

    static constexpr int kGameID = 2;

    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // Opens the queue panel; the panel itself decides whether its taps are
    // on as it opens.
    void ClickTrigger();

    engine::Handle<BaseGamePanel> game2_SSQQ_CQ;
    engine::Handle<::ElementContent> trigger;
    bool isTriggerTask = false;

protected:
    void OnTriggerGranted() override { isTriggerTask = true; }
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
};
