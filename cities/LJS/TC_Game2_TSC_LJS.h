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
#include "level/minigames/DigitWheel.h"

class AT_IssueTask_TSC_LJS;

// The chest's combination lock (gameID 2): four digit wheels, checked after
// every turn; the lock opens as soon as they read 1-5-6-9. No failure and
// no limit; a rewarded ad skips it.
//
// Layout: nums1..nums4 hold the digit objects 0-9 of wheels 0-3; buttons[k]
// turns wheel k (bound here by index).
class TC_Game2_TSC_LJS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_TSC_LJS>& f);

    TC_Game2_TSC_LJS();

    static constexpr int kWheels = 4;
    static constexpr std::array<int, kWheels> kCode{1, 5, 6, 9};
    static constexpr float kOpenDelay = 0.2f;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> callback) override;
    void CloseWindow() override;

    void Z_ClickMiMa(int k);
    // The code set and the lock opened.
    void SkipGame() override;
    // An open lock closes and the skip goes.
    void OnTaskTimeOut() override;
    bool IsSolved() const { return isSolved_; }

    std::vector<engine::Handle<engine::Node>> nums1;
    std::vector<engine::Handle<engine::Node>> nums2;
    std::vector<engine::Handle<engine::Node>> nums3;
    std::vector<engine::Handle<engine::Node>> nums4;
    std::vector<engine::Handle<engine::Button>> buttons;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<AT_IssueTask_TSC_LJS> aT_IssueTask_TSC;

    std::array<DigitWheel, kWheels> nums;
    std::array<int, kWheels> clickTimes{};  // the digit each wheel shows
    bool isInOpen = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    bool CanSkip() const override { return !isSolved_; }

private:
    void SetButtons(bool on);
    // Solved by the code or the skip: the success pop-up after `delay`, then
    // the panel closes and the chest opens.
    void Solve(float delay);
    void GameEnd();

    bool isSolved_ = false;  // a late ad or a stray turn is ignored
};
