/*
 * Shows a message with one action button and an optional close button. OpenWindow fills the texts,
 * stores the action and has CaptureWindow wire the buttons; both buttons go through CloseWindow,
 * but only the back button runs the action.
 */
#include "theater/TheaterTipsWindow.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"

void TheaterTipsWindow::Describe(engine::Fields<TheaterTipsWindow>& f) {
    using F = TheaterTipsWindow;
    f.Field("_mainObj", &F::_mainObj).OrFind("main");
    f.Field("_maskObj", &F::_maskObj).OrFind("zhezhao");
    f.Field("_btnBack", &F::_btnBack).OrFind("main/btn_Back");
    f.Field("_closeButton", &F::_closeButton).OrFind("main/btn_Close");
    f.Field("contentText", &F::contentText).OrFind("main/txt_Content");
    f.Field("buttonText", &F::buttonText).OrFind("main/btn_Back/txt");
}

namespace {

void ButtonSound() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
}

}  // namespace

void TheaterTipsWindow::OpenWindow(const std::string& content, const std::string& buttonStr,
                                   bool isShowCloseButton, std::function<void()> action) {
    ButtonSound();
    if (_maskObj) PXUtils::Show(_maskObj.Get());
    if (_mainObj) PXUtils::Show(_mainObj.Get());
    // Set on every opening, both ways, because the button keeps its state from the last use.
    if (engine::Button* close = _closeButton.Get()) {
        if (isShowCloseButton)
            PXUtils::Show(close->GetNode());
        else
            PXUtils::Hide(close->GetNode());
    }
    if (engine::Text* t = contentText.Get()) t->SetText(content);
    if (engine::Text* t = buttonText.Get()) t->SetText(buttonStr);
    backAction = std::move(action);
    CaptureWindow();
}

void TheaterTipsWindow::CaptureWindow() {
    // The listener reads backAction when clicked, not when wired, and replacing listeners keeps
    // repeated openings from running the action twice.
    if (engine::Button* back = _btnBack.Get())
        back->ReplaceClickListeners(engine::Guard(this, [this] {
            ButtonSound();
            // The action may open the window again: take it before closing.
            auto action = std::move(backAction);
            // A moved-from std::function has no specified content, so it is emptied explicitly.
            backAction = nullptr;
            // Closing after the action would hide a window that the action had just opened.
            CloseWindow();
            if (action) action();
        }));
    if (engine::Button* close = _closeButton.Get())
        close->ReplaceClickListeners(engine::Guard(this, [this] {
            ButtonSound();
            CloseWindow();
        }));
}

void TheaterTipsWindow::CloseWindow() {
    if (_mainObj) PXUtils::Hide(_mainObj.Get());
    if (_maskObj) PXUtils::Hide(_maskObj.Get());
    ReleaseWindow();
}

void TheaterTipsWindow::ReleaseWindow() {
    // Only the back button is unwired; the close button's listener stays until the next
    // CaptureWindow replaces it.
    if (engine::Button* back = _btnBack.Get()) back->Clicked().RemoveAll();
}

QV_COMPONENT(TheaterTipsWindow);
