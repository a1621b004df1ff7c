#pragma once

#include <functional>
#include <vector>

#include "cities/TJ/OwnWindow_TJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The digit lock's own window (slot 9): four wheels, each press turning one
// digit on (9 wraps to 0); the window closes by itself once they read the
// answer. It has no losing move. A button copies a number to the clipboard.
class Game9_SZ : public OwnWindow_TJ {
public:
    static void Describe(engine::Fields<Game9_SZ>& f);

    static constexpr float kOpenSeconds = 0.3f;
    static constexpr int kCopiedText = 6;
    static constexpr const char* kCopiedNumber = "197331020";

    void OpenWindow(std::function<void()> closeAction);
    // Every wheel back at 0 and listening; the digits stay between openings.
    void InitNumbers(std::vector<int> answer, std::function<void()> winAction,
                     std::function<void()> failAction);
    void ClickNumber(int i);
    void JudgeWin();
    void ChangeBtnState(bool open);
    // Bound in the scene: the toast and the number on the clipboard.
    void Z_CopyNums();

    engine::Handle<engine::Node> control;  // shown whenever the window has closed
    engine::Handle<engine::Node> huatong;  // shown on a win
    std::vector<engine::Handle<engine::Image>> numImages;
    std::vector<engine::Handle<engine::Button>> numButtons;
    std::vector<engine::SpritePtr> numSprites;  // the digits 0..9
    std::vector<int> result{0, 0, 0, 0};
    std::vector<int> nowState{0, 0, 0, 0};
    std::function<void()> winAc;
    std::function<void()> failAc;  // kept, never used: the lock cannot be lost

protected:
    void OnClosed() override;

private:
    void ShowDigit(int i);
};
