/*
 * Runs a digit lock: InitNumbers stores the answer and sets the wheels to 0, a press moves its
 * wheel by one, and a wheel that lands on its right digit triggers the test of the whole row.
 * nowState holds the digits and is not touched by opening or closing. A win blocks the presses,
 * closes the window, shows huatong and runs the win action, while OnClosed shows control after any
 * closing.
 */
#include "cities/TJ/Game9_SZ.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/system/Application.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"

void Game9_SZ::Describe(engine::Fields<Game9_SZ>& f) {
    using T = Game9_SZ;
    f.Base<OwnWindow_TJ>();
    f.Field("control", &T::control);
    f.Field("huatong", &T::huatong);
    f.Field("numImages", &T::numImages);
    f.Field("numButtons", &T::numButtons);
    f.Field("numSprites", &T::numSprites);
    f.Method("CloseWindow", &T::CloseWindow);
    f.Method("Z_CopyNums", &T::Z_CopyNums);
}

void Game9_SZ::OpenWindow(std::function<void()> closeAction) {
    OpenWith(std::move(closeAction), kOpenSeconds);
}

void Game9_SZ::OnClosed() {
    nodesteps::SetShown(control, true);
}

void Game9_SZ::InitNumbers(std::vector<int> answer, std::function<void()> winAction,
                           std::function<void()> failAction) {
    result = std::move(answer);
    winAc = std::move(winAction);
    failAc = std::move(failAction);
    // One digit per button. JudgeWin compares whole vectors, so the answer needs as many digits as
    // there are buttons, or no row can match.
    nowState.assign(numButtons.size(), 0);
    for (int i = 0; i < static_cast<int>(numButtons.size()); ++i) ShowDigit(i);
    nodesteps::BindPresses(numButtons, this, [this](int i) { ClickNumber(i); });
}

void Game9_SZ::ShowDigit(int i) {
    engine::Image* image = nodesteps::At(numImages, i);
    const int d = nowState[i];
    if (image && d >= 0 && d < static_cast<int>(numSprites.size())) image->SetSprite(numSprites[d]);
}

void Game9_SZ::ClickNumber(int i) {
    if (i < 0 || i >= static_cast<int>(nowState.size())) return;
    nowState[i] = (nowState[i] + 1) % 10;
    ShowDigit(i);
    // Only a wheel that has just reached its digit can complete the row. With the answer 1 2 3 4
    // and the wheels at 1 2 2 4, one press on the third wheel wins.
    if (i < static_cast<int>(result.size()) && nowState[i] == result[i]) JudgeWin();
}

void Game9_SZ::JudgeWin() {
    if (nowState != result) return;
    ChangeBtnState(false);
    // The closing takes kCloseSeconds, so winAc below runs before closeAc and OnClosed.
    CloseWindow();
    nodesteps::SetShown(huatong, true);
    if (winAc) winAc();
}

void Game9_SZ::ChangeBtnState(bool open) {
    for (const auto& b : numButtons)
        if (engine::Button* button = b.Get())
            if (auto* image = button->GetNode()->GetComponent<engine::Image>())
                image->SetRaycastTarget(open);
}

void Game9_SZ::Z_CopyNums() {
    TipsMgr::Toast(kCopiedText, true);
    engine::Application::SetClipboardText(kCopiedNumber);
}

QV_COMPONENT(Game9_SZ);
