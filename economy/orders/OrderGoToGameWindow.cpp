/*
 * Closes an invitation window from its one button: CaptureWindow connects the click and
 * ReleaseWindow disconnects it.
 */
#include "economy/orders/OrderGoToGameWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void OrderGoToGameWindow::Describe(engine::Fields<OrderGoToGameWindow>& f) {
    f.Base<HallWindowBase>();
    f.Field("_gotoGameButton", &OrderGoToGameWindow::_gotoGameButton);
}

void OrderGoToGameWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    // Add stacks listeners, so each capture needs the RemoveAll in ReleaseWindow before the next
    // one, or a single click would run the handler repeatedly.
    if (engine::Button* b = _gotoGameButton.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_GotoGame(); }));
}

void OrderGoToGameWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* b = _gotoGameButton.Get()) b->Clicked().RemoveAll();
}

void OrderGoToGameWindow::Btn_GotoGame() {
    engine::Log::Info("进入激励游戏");
    CloseWindow();
}

QV_COMPONENT(OrderGoToGameWindow);
