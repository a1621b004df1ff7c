#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The container of the hall canvas a window goes into; indexes the
// factory's `_windowLayers`.
enum class WindowLayer : int { NormalLayer = 0, MidLayer = 1, TopLayer = 2, InMidAndTopLayer = 3 };

// Base of every hall window. A window is shown at scale 1 and hidden at
// `_hideScale`, never deactivated, so its timers and tweens run on while it
// is hidden. Opening fills it (InitWindow) and shows it (CaptureWindow);
// closing refreshes the red dots and hides it (ReleaseWindow). Subclasses
// that bind buttons of their own override Capture/Release and call the base
// first.
class HallWindowBase : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallWindowBase>& f);

    virtual void OpenWindow();
    virtual void CloseWindow();
    virtual void InitWindow() {}
    virtual void ReleaseWindow();
    virtual void CaptureWindow();

    void BtnCLick_OpenWindow() { OpenWindow(); }
    void BtnClick_CloseWindow() { CloseWindow(); }

    // The scale switch alone: events and buttons stay as they are.
    void EnableAllGrRaycaster(bool isEnable);
    void SetWindowCanvasOffOrOn(bool isOn) { EnableAllGrRaycaster(isOn); }
    bool IsShown() const;

    engine::Handle<engine::Node> _mainObj;
    engine::Handle<engine::Node> _maskObj;  // for subclasses; the base leaves it alone
    engine::Handle<engine::Button> _btnBack;
    // Raised at the end of every opening. Both lists are cleared by the
    // release, so a close callback runs once, at the next closing.
    engine::ActionList OnWindowOpen;
    engine::ActionList OnWindowClose;
    bool _isPlayOpen = true;
    bool _isPlayClose = true;
    WindowLayer _layer = WindowLayer::NormalLayer;
    engine::Vec3 _hideScale{0, 0.01f, 0};
};
