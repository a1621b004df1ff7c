#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_SFGX_DH;

// The chest's combination lock (gameID 6): four digit wheels, each turned
// one digit per press (9 wraps to 0). The code is checked after each turn
// only, so a code of 0000 needs a wheel taken all the way round. There is no
// failure and no timer; a rewarded ad skips the lock.
//
// Layout: nums1..nums4 hold the digit objects 0-9 of wheels 0-3 (one shown
// per wheel); mima_buttons[i] turns wheel i (bound here by index, not in the
// scene); a copy button wired to Z_CopyNums; a skip button wired to
// OnClickSkipButton.
class TC_Game5_ShenFanGouXiang_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game5_ShenFanGouXiang_DH>& f);

    TC_Game5_ShenFanGouXiang_DH();

    static constexpr int kGameID = 6;
    static constexpr int kSlot = 12;
    static constexpr int kWheels = 4;
    static constexpr int kDigits = 10;
    static constexpr float kOpenDelay = 0.3f;
    static constexpr int kCopiedTextID = 6;
    // The number the copy button puts on the clipboard: the players' service
    // group. A fixed setting of the game, not state; change it here.
    static constexpr const char* kCopiedNumber = "865302417";

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> callback) override;
    void CloseWindow() override;
    // The lock opens at once.
    void SkipGame() override { Solve(0); }

    // Turns wheel `index` (0..3) by one digit.
    void Z_ClickMiMa(int index);
    void Z_CopyNums();
    void GameEnd();

    // The code is set on every wheel.
    bool IsCodeSet() const;

    std::vector<engine::Handle<engine::Node>> nums1;
    std::vector<engine::Handle<engine::Node>> nums2;
    std::vector<engine::Handle<engine::Node>> nums3;
    std::vector<engine::Handle<engine::Node>> nums4;
    std::array<std::vector<engine::Handle<engine::Node>>, kWheels> nums;
    std::vector<engine::Handle<engine::Button>> mima_buttons;
    engine::Handle<AT_TaskBase_SFGX_DH> aT_TaskBase_SFGX_DH;
    std::vector<int> password{0, 0, 0, 0};  // one digit per wheel; scene data
    engine::Handle<engine::Button> skipButton;
    std::array<int, kWheels> clickTimes{};  // the digit each wheel shows

protected:
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    bool CanSkip() const override { return !isSolved_; }

private:
    void ShowDigit(int wheel, int digit, bool shown);
    void SetWheelsActive(bool active);
    // Solved by the code or by the skip: the success pop-up, then GameEnd.
    void Solve(float delay);

    bool isOpen_ = false;
    bool isSolved_ = false;  // a second solve (a late ad) is ignored
};
