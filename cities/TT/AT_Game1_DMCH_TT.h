#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_DMCH_TT;

// The one-stroke drawing (gameID 1): one stroke from the start through all
// 18 points, each step to a point joined to the current one, every point once
// and point 18 last. The points that may follow are lit with the marker
// pictures in turn. A stroke that is stuck, or reaches point 18 too early,
// loses once (failure, then the retry offer); a retry starts from nothing.
//
// Layout: point p is point_btns[p - 1], its child 0 the visited mark and its
// image the candidate marker; tranform_lines[l] is line l, lines 0..17 the
// stroke start, 1, 2, ..., 18.
class AT_Game1_DMCH_TT : public BaseGamePanel {
public:
    static void Describe(engine::Fields<AT_Game1_DMCH_TT>& f);

    AT_Game1_DMCH_TT();

    static constexpr int kPoints = 18;
    static constexpr int kLines = 28;
    static constexpr int kRows = kPoints + 1;  // row 0: from the start
    static constexpr int kJoins = 4;
    static constexpr int kAgainTextID = 1236;
    static constexpr int kFailTextID = 1237;
    static constexpr float kWinCloseSeconds = 1.5f;
    // Row r: the points that may follow point r, and the line each step
    // draws; -1 pads.
    static constexpr std::array<std::array<int, kJoins>, kRows> points_array{{
        {1, 2, 8, -1},    {2, -1, -1, -1},  {1, 3, 8, -1},    {2, 4, -1, -1},   {3, 5, 10, 12},
        {4, 6, 10, -1},   {5, 7, -1, -1},   {6, 8, 9, -1},    {7, 9, 2, -1},    {8, 10, 7, -1},
        {9, 11, 4, 5},    {10, 12, -1, -1}, {11, 13, 4, 14},  {12, 14, -1, -1}, {13, 15, 12, 17},
        {14, 16, -1, -1}, {15, 17, 18, -1}, {16, 18, 14, -1}, {16, 17, -1, -1},
    }};
    static constexpr std::array<std::array<int, kJoins>, kRows> lines_array{{
        {0, 27, 26, -1},  {1, -1, -1, -1},  {1, 2, 25, -1},   {2, 3, -1, -1},   {3, 4, 22, 21},
        {4, 5, 23, -1},   {5, 6, -1, -1},   {6, 7, 24, -1},   {7, 8, 25, -1},   {8, 9, 24, -1},
        {9, 10, 22, 23},  {10, 11, -1, -1}, {11, 12, 21, 20}, {12, 13, -1, -1}, {13, 14, 20, 19},
        {14, 15, -1, -1}, {15, 16, 18, -1}, {16, 17, 19, -1}, {18, 17, -1, -1},
    }};

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void InitPanel() override;

    void InitData();
    void ResetGame();
    // The tap on button k (point k + 1).
    void ClickButtonOfIndex(int button);
    void CheckResult();
    void CheckNextStep();
    // The drawing laid out and won.
    void SkipGame() override;
    // The drawn solution: every visited mark and lines 0..17.
    void AutoFindHole();
    // The task ended without the drawing (timed out): the stroke stops and
    // the panel closes.
    void OnTaskTimeOut() override;

    bool IsOpen() const override { return isOpen_; }

    std::vector<engine::Handle<engine::Button>> point_btns;
    std::vector<engine::Handle<engine::Node>> tranform_lines;
    engine::Handle<AT_IssueTask_DMCH_TT> taskComp;
    engine::Handle<engine::Node> skip_button;
    std::vector<engine::SpritePtr> btn_imgs;

    std::vector<std::vector<int>> points_list;
    std::vector<std::vector<int>> lines_list;
    bool isOver = false;
    int lastofIndex = 0;           // 0 the start, else the current point
    std::vector<int> clickedIdxs;  // visited buttons (point - 1)

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_button.Get(); }
    // Won by the stroke, or the task ended, while the ad played.
    bool CanSkip() const override { return !won_ && !TaskOver(); }

private:
    bool Visited(int button) const;
    void SetMarker(int button, bool lit, int picture);
    void SetMark(int button, bool shown);
    void SetLine(int line, bool shown);
    void Lose();
    void FinishWon();
    void GiveUp();

    bool isOpen_ = false;
    bool won_ = false;  // by the stroke or the skip; a late ad is ignored
};
