#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// A giver task whose game is played in a mini-game panel, its souvenir
// waiting in that panel: the accepted request arms the game (isTriggerTask,
// the panel's OnTaskArmed); from the completion to the taking of the
// souvenir the panel cannot be closed, or the souvenir would be stranded
// behind it; the slot's time-out tells the panel (OnTaskTimeOut); a paid
// skip completes the task (Skip).
//
// The city task describes its panel field under its own name, bound to
// gamePanel: f.Field("tC_Game0_TST_BJ", &T::gamePanel).
class AT_PanelGameTask : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_PanelGameTask>& f);

    // What a souvenir the bar refuses (a full bar) does to the lock.
    enum class RefusedSouvenir {
        Releases,  // the panel may close: the player can leave and free a slot
        Holds,     // the panel stays shut until the souvenir is taken
    };

    void ClickTriggerEle() override;
    // A completion the task takes locks the panel; one it ignores (it has
    // already ended) locks nothing, since no souvenir would unlock it.
    void CompleteTask(engine::Vec3 position) override;
    // Releases the lock when the souvenir is taken, and when it is refused
    // as refusedSouvenir says.
    void TaskGot() override;
    void TaskTimeOut() override;
    // The paid skip: the task completes at once (nothing once it has ended).
    virtual void Skip();

    BaseGamePanel* GamePanel() const;
    // The attempt can still count: armed and the task not ended.
    bool IsGameLive() const { return isTriggerTask && !IsTaskOver(); }

    engine::Handle<BaseGamePanel> gamePanel;
    // Given (or retried) and neither decided nor skipped.
    bool isTriggerTask = false;

protected:
    // The accepted giver tap, after the giver's bubble has started: by
    // default the panel's OnTaskArmed.
    virtual void OnArmed();
    // The panel's close locked or released.
    void LockPanel(bool locked);

    RefusedSouvenir refusedSouvenir = RefusedSouvenir::Releases;
    // While locked the close button is hidden too, not only disabled.
    bool hidesCloseWhileLocked = false;
};
