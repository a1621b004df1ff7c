#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task01_DWQJD_GD;
class Game1_Point_DWQJD_GD;
class Game1_Xian_DWQJD_GD;
class Game1_XianPool_DWQJD_GD;

// The distance path (gameID 1): a grid of 6 x 6 dots on which one path is
// drawn from the start dot (8, 12) to the end dot (20, 6), step by step to a
// neighbour: 3 a vertical step, 4 a horizontal one, 5 a diagonal one. A
// segment is drawn once, in either direction; the previous dot undoes the
// last step. Reaching the end with the target length wins, any other length
// fails the task at once; there is no retry.
class Game1_DWQJD_GD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_DWQJD_GD>& f);

    static constexpr int kFirstText =
        2106;  // 2106..2108: not a neighbour, drawn already, the label
    static constexpr int kLossText = 2109;
    static constexpr int kGrid = 6;
    static constexpr int kStartX = 8, kStartY = 12;
    static constexpr int kEndX = 20, kEndY = 6;

    void OpenGameWindow(std::function<void()> closeAction) override;
    void CloseWindow() override;
    // The first opening: the texts, the 36 dots, the start.
    void InitPanel() override;
    void ResetGame();
    void ClickPoint(Game1_Point_DWQJD_GD* dot);
    static int CaculateDistance(const Game1_Point_DWQJD_GD& a, const Game1_Point_DWQJD_GD& b);
    // The segment between the neighbours a and b is not drawn yet.
    static bool JudgeIsCanLine(const Game1_Point_DWQJD_GD& a, const Game1_Point_DWQJD_GD& b);
    // Draws (isShow) or rubs out the segment's flags and counts its length.
    void SetLinePos(Game1_Point_DWQJD_GD& a, Game1_Point_DWQJD_GD& b, bool isShow);
    Game1_Point_DWQJD_GD* GetPoint(int x, int y) const;
    void FlashDisTanceShow();
    void GameSuc();
    void GameFail();
    void TaskTimeOutFail();
    void OnTaskTimeOut() override { TaskTimeOutFail(); }
    // Bound in the scene: the button hides, then the ad.
    void Z_BtnCLick_SkipGame();
    void AdvCallBack(bool isAdSuc);

    std::vector<int> xPos = std::vector<int>(kGrid, 0);
    std::vector<int> yPos = std::vector<int>(kGrid, 0);
    engine::Handle<Game1_Point_DWQJD_GD> point;  // the dots' template
    engine::Handle<engine::Node> trans_PointParent;
    engine::Handle<Game1_XianPool_DWQJD_GD> pool;
    engine::Handle<engine::Node> skipBtn;
    engine::Handle<AT_Task01_DWQJD_GD> task;
    engine::Handle<engine::Text> txt_DisTance;
    int disTance = 0;
    int targetDistance = 46;
    bool isGameOver = true;
    bool isGameOpen = false;
    std::vector<engine::Handle<Game1_Point_DWQJD_GD>> objList;
    std::vector<engine::Handle<Game1_Point_DWQJD_GD>> clickPoints;
    engine::Handle<Game1_Point_DWQJD_GD> lastClickPoint;
    std::vector<engine::Handle<Game1_Xian_DWQJD_GD>> useXians;
    std::vector<std::string> strs{"只能连接相邻的8个点呢", "这条线已经被点过啦！", "当前距离"};

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipBtn.Get(); }

private:
    void Undo(Game1_Point_DWQJD_GD& end, Game1_Point_DWQJD_GD& back);
    void Draw(Game1_Point_DWQJD_GD& end, Game1_Point_DWQJD_GD& to);
};
