#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The first visit's guide task (slot 6): its item lies in the first tent's
// panel, and its souvenir starts the grotto.
class AT_IssueTask_TY_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TY_DH>& f);

    static constexpr int kTentGameID = 0;
    static constexpr float kFirstChatHold = 10.0f;
    static constexpr float kChatHold = 2.0f;

    // The tent in the scene opens the tent panel.
    void OnStart() override;
    void ClickTriggerEle() override;
    // Then the first visit is over and the grotto starts.
    void TaskGot() override;

    // The tent panel's button finds item clickIdx.
    void ClickAItem(int clickIdx);
    // The guide starts the task when the player has not.
    void TaskManualTrigger();
    // The guide ends the giver's bubble.
    void HideChat();

    engine::Handle<::ElementContent> eleContent_zhangpang1;  // the tent in the scene
    bool isTiggerTask = false;                               // triggered in this scene

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    void OpenTent();
};
