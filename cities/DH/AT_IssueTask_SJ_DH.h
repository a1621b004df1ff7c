#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// The third visit's guide task (slot 13): its items fly through the scene.
// Its ends start the guide's third-visit sub-phases.
class AT_IssueTask_SJ_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SJ_DH>& f);

    static constexpr float kGuideChatHold = 10.0f;
    static constexpr float kChatHold = 3.0f;

    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    void TaskGot() override;

    // The guide taps the giver.
    void ClickTriggerTask();
    // The guide ends the giver's bubble; giver taps answer again.
    void HideChat();

protected:
    // The first chat: long while the guide explains it; past the third
    // visit the guide's sub-phases are marked done instead.
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
};
