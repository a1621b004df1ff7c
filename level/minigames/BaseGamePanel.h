#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/popups/PopupShell.h"

// Base of every mini-game panel. A panel stays in the scene for the level's
// life and is only shown and hidden: it pops its body in and out, runs
// InitPanel once on its first opening, and runs the action it was opened
// with once its closing has finished.
//
// Cities derive their games from it and report the result through the
// shared success, failure and retry pop-ups; overrides of the virtual
// operations call the base.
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

    int gameID = 0;
    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> obj_Close;  // may be absent
    std::function<void()> closeAc;
    bool isInit = false;

private:
    bool closeLocked_ = false;
    popup::Shell shell_{*this, main, zhezhao};
};
