#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FZZS_YCL;

// The ten-slot wheel (gameID 2): a left turn moves the wheel on by four
// slots, a right turn by five, and the slot it stops at lights up. All ten
// lit within 20 s win. Closing the panel pauses the game; opening it again
// goes on with the same slots, time and angle.
class TC_Game3_FZZS_YCL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_FZZS_YCL>& f);

    TC_Game3_FZZS_YCL();

    static constexpr int kSlots = 10;
    static constexpr float kSlotDegrees = 36.0f;
    static constexpr float kLeftTurn = -216.0f;
    static constexpr float kRightTurn = -180.0f;
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kGameSeconds = 20.0f;
    static constexpr float kWinCloseDelay = 0.3f;
    static constexpr int kAgainText = 845;
    static constexpr int kFailText = 846;

    // The slot a wheel angle (degrees, any range) selects: slots are 36 deg
    // apart, and an angle within 0.5 deg below a slot already counts as it.
    static int SlotOf(float degrees);
    // The countdown text: whole seconds, two digits.
    static std::string TimeText(float seconds);

    void OnUpdate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void Z_ClickLeftBtn();
    void Z_ClickRightBtn();
    void ChangeBtn(bool on);
    void ChangeSlot();
    void isGameOver();
    void GameAgain();
    void GameFail();
    void GameSuc();
    // Every slot lit and won.
    void SkipGame() override;

    // The slot the wheel stands at now.
    int CurrentSlot() const;
    bool IsTurning() const { return turning_; }

    engine::Handle<engine::Node> yuan;
    std::vector<engine::Handle<engine::Button>> btns;
    std::vector<engine::Handle<engine::Image>> ima;  // index = slot
    engine::Handle<engine::Text> textTime;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<AT_IssueTask_FZZS_YCL> aT_IssueTask_FZZS_YCL;
    bool iosSkip = false;  // the countdown stands still while set

    std::array<bool, kSlots> isCorrect{};
    float finishTime = kGameSeconds;
    float timer = 0;
    bool isPlay = false;
    bool isEnd = false;  // ended by time-out or skip, until a retry

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    // Playing, and the game did not end while the ad played.
    bool CanSkip() const override { return isPlay && !isEnd && !won_ && !TaskOver(); }

private:
    void Turn(float degrees, const char* word);
    void TimeOut();
    void SetSlotColors(const engine::Color& c);
    void LockOpeningItem();

    bool turning_ = false;
    bool won_ = false;
};
