#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task3_DBJ_XA;
class Game3_DBJ_ZhuZi_XA;

// The pillar path (gameID 3): the task's request starts the show (the nine
// pillars of a fixed path blink one a second from 4 s on); from 14 s the
// player leads the king along the path by taps, his chaser one pillar
// behind. Nine right taps complete the task with no success pop-up, and the
// panel refuses to close (toast 2824) until the souvenir has been tapped.
class Game3_DBJ_XA : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game3_DBJ_XA>& f);

    static constexpr std::array<int, 10> kWay{1, 0, 3, 1, 5, 2, 4, 0, 5, 3};
    static constexpr int kSteps = 9;  // the path's last entry only times the start
    static constexpr float kFirstBlink = 4;
    static constexpr int kQuestionText = 2825;
    static constexpr int kReasonText = 2826;

    void CloseWindow() override;
    void InitPanel() override;
    // The task's request: the game starts and the souvenir's tap frees the panel.
    void OnTaskArmed(AT_TaskBase& task) override;

    void GameStart();
    void ResetGame();
    void GameStartCheck();
    void CLickZhuzi(int index);
    void GameSuc();
    void GameFail();
    void Z_Skip() { OnClickSkipButton(); }
    void ADCallBack(bool watched);
    void SkipGame() override { GameSuc(); }
    // Seconds from the show's start to the first tap that counts.
    static float ShowSeconds() { return static_cast<float>(kWay.size()) + kFirstBlink; }

    engine::Handle<AT_Task3_DBJ_XA> task;
    std::vector<engine::Handle<Game3_DBJ_ZhuZi_XA>> zhuzhis;
    engine::Handle<engine::Node> qinwang;
    engine::Handle<engine::Node> trans_Qingwang;
    engine::Handle<engine::Node> halvek;
    engine::Handle<engine::Node> trans_Halvek;
    engine::Handle<engine::Node> skip;
    bool isCanClose = true;
    std::array<int, 10> wayPos = kWay;
    bool isCanClick = false;
    int nowIndex = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override { return isCanClick && BaseGamePanel::CanSkip(); }

private:
    void Home(engine::Node* figure, engine::Node* point);
    void SetGiverShown(bool shown);
    unsigned show_ = 0;  // counts the shows: a retried show's late start is dropped
};
