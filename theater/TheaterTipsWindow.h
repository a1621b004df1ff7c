/*
 * Holds the window's parts and the one pending action; callers need only OpenWindow, which wires
 * the buttons itself.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The theater's tip window on the tips canvas (TipsMgr::GetTheaterTipsWindow),
// shown and hidden by activation.
class TheaterTipsWindow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterTipsWindow>& f);

    // Takes over the action, which may be empty: the back button then just closes. Opening again
    // replaces texts and action.
    void OpenWindow(const std::string& content, const std::string& buttonStr,
                    bool isShowCloseButton, std::function<void()> backAction);
    void CaptureWindow();
    void CloseWindow();
    void ReleaseWindow();

    engine::Handle<engine::Node> _mainObj;
    engine::Handle<engine::Node> _maskObj;
    engine::Handle<engine::Button> _btnBack;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Text> contentText;
    engine::Handle<engine::Text> buttonText;
    // Runs at most once per opening, as the back button takes it out before calling it.
    std::function<void()> backAction;
};
