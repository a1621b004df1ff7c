/*
 * Declares a hall window with a single button, bound in CaptureWindow and unbound in
 * ReleaseWindow, whose click handler closes the window.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/windows/HallWindowBase.h"

// The invitation into the incentive card game.
class OrderGoToGameWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<OrderGoToGameWindow>& f);

    void CaptureWindow() override;
    void ReleaseWindow() override;
    void Btn_GotoGame();

    engine::Handle<engine::Button> _gotoGameButton;
};
