/*
 * Shows a text notice whose action is hung on the window's closing, so each way of closing through
 * CloseWindow runs it.
 */
#include "level/windows/NewSystemTipsWindow.h"

#include <utility>

#include "engine/content/ComponentTypes.h"

void NewSystemTipsWindow::Describe(engine::Fields<NewSystemTipsWindow>& f) {
    f.Base<HallWindowBase>();
    f.Field("_tipsContentText", &NewSystemTipsWindow::_tipsContentText);
}

void NewSystemTipsWindow::OpenNewSystemTipsWindow(const std::string& tipsStr,
                                                  std::function<void()> confirmAction) {
    if (engine::Text* t = _tipsContentText.Get()) t->SetText(tipsStr);
    // Set before opening and needed anew for each notice, since the release at closing empties the
    // list.
    OnWindowClose.Set(engine::Action::From(std::move(confirmAction)));
    OpenWindow();
}

QV_COMPONENT(NewSystemTipsWindow);
