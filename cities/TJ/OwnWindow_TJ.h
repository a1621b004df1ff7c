#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/popups/PopupShell.h"

// A window of Tianjin that a task opens itself, not through the panel
// manager: its body obj_Main over the mask obj_Zhezhao, its close button
// obj_Close (bound in the scene to CloseWindow) shown once the body has
// popped in. Open and close each do nothing in the state they lead to. A
// window binds CloseWindow for its scene in its own Describe: a base's
// methods are bound only through its own registration.
class OwnWindow_TJ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OwnWindow_TJ>& f);

    static constexpr float kCloseSeconds = 0.35f;

    // Hidden until opened.
    void OnCreate() override;
    virtual void CloseWindow();
    bool IsOpen() const { return isOpen; }

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    std::function<void()> closeAc;
    bool isOpen = false;

protected:
    // Pops the body in over `seconds` (out-back), then shows the close
    // button; `closeAction` runs at the next closing. False while open.
    bool OpenWith(std::function<void()> closeAction, float seconds);
    // After the closing: the stored action has run and body and mask are hidden.
    virtual void OnClosed() {}

private:
    popup::Shell shell_{*this, obj_Main, obj_Zhezhao};
};
