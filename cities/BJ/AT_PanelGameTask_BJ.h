#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// A stadium giver whose task is played in its panel, the giver standing in
// that panel: the accepted request arms the game instead of handing out
// items; from the win to the taking of the souvenir the panel cannot be
// closed (its giver holds the reward, so the souvenir stays reachable); a
// time-out stops the game; a paid skip completes the task.
class AT_PanelGameTask_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_PanelGameTask_BJ>& f);

    void ClickTriggerEle() override;
    // A completion the task takes locks the panel; one it ignores (it has
    // already ended) locks nothing, since no souvenir would unlock it.
    void CompleteTask(engine::Vec3 position) override;
    // The panel may close again whether or not the bar took the souvenir:
    // with a full bar the player must be able to leave and free a slot.
    void TaskGot() override;
    void TaskTimeOut() override;
    // The game was skipped by an ad: completed at once.
    void Skip();

    // Given (or retried) and neither decided nor skipped.
    bool isTriggerTask = false;

    // The attempt can still count: armed and the task not ended.
    bool IsGameLive() const { return isTriggerTask && !IsTaskOver(); }

protected:
    virtual BaseGamePanel* GamePanel() const = 0;
    // The accepted giver tap, after the giver's bubble: the game starts.
    virtual void OnArmed() = 0;
    virtual void OnPanelTimeOut() = 0;
};
