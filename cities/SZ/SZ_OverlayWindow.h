#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/popups/PopupShell.h"

class AT_IssueTask;
class AT_TaskBase;

// A Suzhou game window that opens over the scene by itself (not a numbered
// panel): its body pops in over 0.45 s (out-back) and scales out over
// 0.45 s (in-back), the mask dropping at once; its close button closes it,
// and its jump button skips the game through the shared skip, unlogged.
class SZ_OverlayWindow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SZ_OverlayWindow>& f);

    static constexpr float kPopSeconds = 0.45f;

    // Binds the close and jump buttons; the window starts hidden.
    void OnCreate() override;

    // Set up for a fresh play of `task`, then opened.
    virtual void InitPanel(AT_IssueTask& task) = 0;
    virtual void OpenPanel();
    virtual void ClosePanel();
    // The task's slot ran out of time: the window closes.
    virtual void OnTaskTimeOut();
    // Shown and not closing.
    bool IsOpen() const { return shell_.IsOpen(); }

    void JumpGame();
    void EnterAD();
    // The watched ad (true): the solution shown and the game won.
    virtual void OnViewAdCompleted(bool success) = 0;
    void FlashJumpButton(bool isshow);

    engine::Handle<engine::Button> jumpGameButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::Node> maskObj;

protected:
    // The task played in the window; null before the first play.
    virtual AT_TaskBase* WindowTask() const = 0;
    int TaskSlot() const;
    // The play still counts: the task given and not ended.
    bool IsLive() const;

private:
    popup::Shell shell_{*this, mainObj, maskObj};
};
