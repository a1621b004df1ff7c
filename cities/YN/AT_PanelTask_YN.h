#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_IssueTask.h"

// A Yunnan giver task whose game is played in a panel. The granted giver
// tap sets isTriggerTask (before the task triggers), the flag the panel
// reads: the game counts only while it is set and the task has not ended.
// The souvenir waits at the giver in the place, so the panel is never held
// shut. A city task describes its panel field under its own name, bound to
// gamePanel.
class AT_PanelTask_YN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_PanelTask_YN>& f);

    BaseGamePanel* GamePanel() const { return gamePanel.Get(); }
    // Accepted (or retried) and not ended: results still count.
    bool IsGameLive() const { return isTriggerTask && !IsTaskOver(); }

    engine::Handle<BaseGamePanel> gamePanel;
    bool isTriggerTask = false;

protected:
    void OnTriggerGranted() override { isTriggerTask = true; }
    // The panel, with an error line when the scene gave none.
    BaseGamePanel* PanelOrLog() const;
};
