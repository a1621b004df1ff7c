#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The code breaker's giver (slot 1): the accepted request brings out the
// element that opens the code panel (gameID 1); the solved code completes
// the task. The element is hidden again on a lost try (a retry brings it
// back), on the win and on a time-out, which also closes the panel.
class AT_IssueTask_TXS_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TXS_LJS>& f);

    void OnCreate() override;
    void ClickTriggerEle() override;
    void TaskTimeOut() override;
    // The request has no count.
    std::string GetChatStr() override { return {}; }

    void ShowElementContent(bool shown);

    engine::Handle<::ElementContent> elementContent;  // opens the panel
    engine::Handle<BaseGamePanel> tC_Game1_TXS_LJS;

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};
