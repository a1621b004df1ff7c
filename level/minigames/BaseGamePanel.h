#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/PanelSkip.h"
#include "level/popups/PopupShell.h"

class AT_TaskBase;

// Base of every mini-game panel. A panel stays in the scene for the level's
// life and is only shown and hidden: it pops its body in and out, runs
// InitPanel once on its first opening, and runs the action it was opened
// with once its closing has finished.
//
// Cities derive their games from it and report the result through the
// shared success, failure and retry pop-ups; overrides of the virtual
// operations call the base. A panel names the task played in it
// (PanelTask), and a panel with a paid skip its button (SkipButton) and
// what skipping does (SkipGame): the layout wires the button to
// "OnClickSkipButton".
class BaseGamePanel : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BaseGamePanel>& f);

    static constexpr float kPopSeconds = 0.35f;

    // Pops the body in (0.35 s, out-back), then shows the close button;
    // `action` runs once the next closing has finished.
    virtual void OpenGameWindow(std::function<void()> action);
    // Pops the body out (0.35 s, in-back), then hides body and mask and runs
    // the stored action. The level drops its top chat layer at once.
    virtual void CloseWindow();
    // Empty here; runs once, at the first opening, right after the pop-in
    // has started.
    virtual void InitPanel();
    // Present but invisible: the panel's node shown, body and mask hidden.
    virtual void SetStartState();
    // While locked the close button cannot be used and CloseWindow does
    // nothing. A task locks its panel from its success (CompleteTask) to the
    // taking of its souvenir (TaskGot), when the souvenir lies over the open
    // panel and closing it would strand the souvenir.
    void SetCloseLocked(bool locked);
    bool IsCloseLocked() const { return closeLocked_; }
    // Shown and not closing (a panel that keeps its own open flag answers by it).
    virtual bool IsOpen() const { return shell_.IsOpen(); }

    // What the task played in this panel tells it, so that the task needs
    // only this base (the panel knows its task's type). Empty here.
    // The task hands itself in while its slot is unfinished (at the level's
    // start, or at its first tap).
    virtual void AttachTask(AT_TaskBase& task) { (void)task; }
    // The task starts its game here (its giver accepted, or its opener was
    // tapped).
    virtual void OnTaskArmed(AT_TaskBase& task) { (void)task; }
    // The task's slot ran out of time: the game stops.
    virtual void OnTaskTimeOut() {}

    // ---- the paid skip ----------------------------------------------------------

    static constexpr int kSkipAdKind = kPanelSkipAdKind;

    // The skip button's tap. While the game can be skipped (CanSkip), the
    // rewarded ad of kind skipRules.adKind labelled SkipAdvID(); a watched ad
    // runs SkipGame, if the game can still be skipped (it may have ended
    // while the ad played). A tap while it cannot plays no ad. The game
    // hears of an ad that covers it through HoldForSkipAd.
    void OnClickSkipButton();
    // What a watched skip ad does: the solved look and the task's completion.
    virtual void SkipGame() {}
    // The skip button shown `delay` seconds from now (the pop-in) when
    // `offered`, else hidden at once.
    void OfferSkip(bool offered, float delay = kPopSeconds);
    void ShowSkip();
    // Also drops an offer still waiting.
    void HideSkip();

    int gameID = 0;
    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> obj_Close;  // may be absent
    std::function<void()> closeAc;
    bool isInit = false;

protected:
    // How this panel's skip differs from the usual one; set in its constructor.
    SkipRules skipRules;
    // The slot the panel stands for while its task is unset (-1: none).
    int defaultSlot = -1;

    // The task played in this panel; null when the panel names none.
    virtual AT_TaskBase* PanelTask() const { return nullptr; }
    // Its slot (its souvenir's id); defaultSlot while the panel has no task.
    int TaskSlot() const;
    // No task, or its task has ended (completed, failed or closed).
    bool TaskOver() const;
    // Its task was given and has not ended: a game result may still count.
    bool TaskLive() const;
    // The task completed (a won game) or failed (a lost one) unless it has
    // ended already; nothing without a task.
    void CompletePanelTask();
    void FailPanelTask();

    // The skip button's node; null: the panel has none.
    virtual engine::Node* SkipButton() const { return nullptr; }
    // By default unless the panel's task has ended.
    virtual bool CanSkip() const;
    // The ad's label: by default the absolute id of the task's souvenir.
    virtual int SkipAdvID() const;
    // A game that runs on its own holds while the skip's ad covers it: told
    // true once an ad has started, false when it ends unwatched or watched
    // while the game can still be skipped (then right before SkipGame). A
    // free-ad card skips inside the tap and covers nothing: neither is told.
    // Empty here.
    virtual void HoldForSkipAd(bool held) { (void)held; }

private:
    bool closeLocked_ = false;
    popup::Shell shell_{*this, main, zhezhao};
};
