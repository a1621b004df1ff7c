#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_ZLYYY_BJ;

// The stadium race (gameID 1) of slot 12: three heats, the player's runner
// picked by one of three bubbles each heat against the rival's runners in
// the order 0, 1, 2. Fixed race times decide each heat (a tie goes to the
// rival); two heats won win the series. A lost series offers a retry.
//
// Layout: threeBigButton[i] (in bubble paopao[i]) picks runner i (bound
// here by index); each side's running figures follow their lane's two
// waypoints path_C / path_M.
class TC_Game1_NC_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_NC_BJ>& f);

    TC_Game1_NC_BJ();

    static constexpr int kSlot = 12;
    static constexpr int kRunners = 3;
    static constexpr int kAgainTextID = 717;
    static constexpr int kFailTextID = 718;
    static constexpr float kBubbleDelay = 0.3f;
    static constexpr float kBubbleOpenSeconds = 0.15f;
    static constexpr float kBubbleCloseSeconds = 0.13f;
    static constexpr float kBubbleRise = 30.0f;
    static constexpr float kBubbleScale = 0.6f;
    static constexpr float kCrouch = 0.3f;
    static constexpr float kStart = 0.6f;

    // A heat's result: the player's time beats the rival's (a tie does not).
    bool PlayerWins(int runner, int heat) const;
    // "00:0" + seconds below 10, else "00:" + seconds, in shortest form.
    static std::string FormatTime(float seconds);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;

    // Load hook of slot 12: the finished board when its souvenir was taken.
    void InitNC();
    void OpenPaoPao();
    void Z_ClickPaoPao(int index);
    // The task was given: the bubbles open and the skip shows.
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void GameAgain();
    void AchieveOver();
    void SkipGame() override;

    engine::Handle<::ElementContent> elementContent_qupiaoji;  // the ticket machine
    engine::Handle<AT_IssueTask_ZLYYY_BJ> aT_IssueTask_ZLYYY_BJ;
    std::vector<engine::Handle<engine::Node>> paopao;
    std::vector<engine::Handle<engine::Button>> threeBigButton;
    engine::Handle<engine::Button> skipButton;
    std::vector<engine::Handle<engine::Node>> startState_C, startState_M;
    std::vector<engine::Handle<engine::Node>> readyState_C, readyState_M;
    std::vector<engine::Handle<engine::Node>> qipaoState_C, qipaoState_M;
    std::vector<engine::Handle<engine::Node>> runningState_C, runningState_M;
    std::vector<engine::Handle<engine::Node>> overState_C, overState_M;
    std::vector<engine::Handle<engine::Node>> path_C, path_M;
    std::vector<engine::Handle<engine::Text>> scoreText;  // 0 the player, 1 the rival
    std::vector<engine::Handle<engine::Text>> timeText;

    std::array<engine::Vec3, 2> pathV3_C{}, pathV3_M{};
    std::vector<engine::Vec3> runningState_C_Pos, runningState_M_Pos;
    // Seconds each runner's run animation takes.
    std::vector<float> time_C{2.7f, 2.2f, 1.6f};
    std::vector<float> time_M{2.4f, 1.9f, 1.4f};
    // The race times that decide the heats and are shown.
    std::vector<float> time_C_true{10.08f, 9.99f, 9.91f};
    std::vector<float> time_M_true{10.03f, 9.95f, 9.69f};
    int clickTimes = 0;            // the heat, and the rival's runner in it
    int clickTimesForCutTime = 0;  // picks in this series
    int score_C = 0;
    int score_M = 0;
    bool isOnlyOne = true;
    bool isOver = false;
    bool isSkip = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    bool CanSkip() const override { return GameLive(); }

private:
    bool GameLive() const;
    void HeatEnd(int index, int rival);
    void Decide();
    void ShowFinishedBoard();
};
