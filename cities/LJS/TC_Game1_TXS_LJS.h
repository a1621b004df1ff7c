#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/DigitWheel.h"

class AT_IssueTask_TXS_LJS;

// The code breaker (gameID 1): four digit wheels to be set to a hidden code
// within five confirmations. Each confirmation paints every wheel's digit:
// green in its place, amber when the digit is elsewhere in the code, red
// when it is not in it. Out of confirmations, the failure and try-again
// pop-ups follow; a retry starts the five again from zeros.
//
// Layout: nums1..nums4 hold the digit objects 0-9 of columns 0-3, each with
// an image that takes the colour; buttons[k] on the column image
// fourImages[k] turns column k (bound here by index).
class TC_Game1_TXS_LJS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_TXS_LJS>& f);

    TC_Game1_TXS_LJS();

    static constexpr int kSlot = 1;
    static constexpr int kColumns = 4;
    static constexpr int kConfirms = 5;
    static constexpr int kLabelTextID = 309;
    static constexpr int kAgainTextID = 310;
    static constexpr int kFailTextID = 311;
    static constexpr float kResultDelay = 0.2f;
    // 0 right place, 1 elsewhere in the code, 2 not in the code.
    static constexpr std::array<engine::Color, 3> kColors{
        engine::Color(0, 1, 0, 1), engine::Color(1, 0.72156864f, 0, 1),
        engine::Color(0.7764706f, 0.105882354f, 0.105882354f, 1)};

    // The colour index of each column for wheels reading `shown` against
    // `code`: a repeated digit is judged column by column.
    static std::array<int, kColumns> Judge(const std::array<int, kColumns>& shown,
                                           const std::array<int, kColumns>& code);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> callback) override;
    void CloseWindow() override;

    void Z_ClickMiMa(int k);
    void Z_ClickConfirm();
    // The code set on the columns and won.
    void SkipGame() override;
    // The task timed out: the panel closes and the skip goes.
    void OnTaskTimeOut() override;

    bool IsOpen() const override { return isOpen_; }
    bool IsSolved() const { return isSolved_; }

    std::vector<engine::Handle<engine::Node>> nums1;
    std::vector<engine::Handle<engine::Node>> nums2;
    std::vector<engine::Handle<engine::Node>> nums3;
    std::vector<engine::Handle<engine::Node>> nums4;
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<engine::Handle<engine::Image>> fourImages;
    engine::Handle<engine::Button> confirmButton;
    engine::Handle<engine::Text> text_confirm;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<AT_IssueTask_TXS_LJS> aT_IssueTask_TXS_LJS;
    std::vector<int> passWord{0, 0, 0, 0};  // one digit per column; scene data

    std::array<DigitWheel, kColumns> nums;
    std::array<std::array<engine::Handle<engine::Image>, DigitWheel::kDigits>, kColumns> images;
    std::array<int, kColumns> clickTimes{};  // the digit each column shows
    std::array<bool, kColumns> isClickConfirm{};
    int clickConfirmTimes = kConfirms;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    bool CanSkip() const override { return !isSolved_; }

private:
    std::array<int, kColumns> Code() const;
    void Paint(int k, int digit, engine::Color c);
    void UpdateLabel();
    void SetColumnTaps(bool on);
    void SetButtons(bool on);
    void ShowOpener(bool shown);
    void WinAfter(float delay);
    void Win();
    void GiveUp();
    void Reset();

    bool isOpen_ = false;
    bool isSolved_ = false;  // by the code or the skip; a late ad is ignored
};
