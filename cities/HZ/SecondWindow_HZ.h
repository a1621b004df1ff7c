#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/popups/PopupShell.h"

// A stage's second window over its panel: it pops in over 0.3 s (out-back)
// and shows its close button at the end; closing hides the button, scales
// out over 0.23 s (in-back), runs the action it was opened with and hides.
class SecondWindow_HZ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SecondWindow_HZ>& f);

    static constexpr float kInSeconds = 0.3f;
    static constexpr float kOutSeconds = 0.23f;

    void OnCreate() override;
    void OpenWindow(std::function<void()> ac);
    void CloseWindow();
    bool IsOpen() const { return shell_.IsOpen(); }

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    std::function<void()> closeAc;

private:
    popup::Shell shell_{*this, obj_Main, obj_Zhezhao};
};
