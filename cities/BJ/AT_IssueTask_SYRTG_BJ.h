#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The window-lights giver: once the task is given, its scene element opens
// the window game (gameID 6), which completes the task. The element's box is
// off before the task is given and while the game is open.
class AT_IssueTask_SYRTG_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SYRTG_BJ>& f);

    static constexpr int kGameID = 6;

    void OnStart() override;
    void TaskTimeOut() override;

    void SetElementBox(bool on);
    void HideElement();

    engine::Handle<::ElementContent> elementContent_SYRTG;
    engine::Handle<BaseGamePanel> tC_Game4_SYRTG_BJ;

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
    // The accepted tap arms the element instead of items.
    void InitATItem() override { SetElementBox(true); }

private:
    void ClickElement();
};
