#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task1_MNH_HRB;
class TC_Game0_MND_ZiControl_HRB;

// The number grid (slot 1, no giver): the tiles 1-9 in a 3 x 3 grid under a
// pillar; the start lifts the pillar and the player swaps tiles until the
// left column reads 15, the right 14, the top row 13 and the bottom row 17.
// The solve takes the grid away and shows the task's souvenir. No failure
// and no limit; a rewarded ad lays the answer.
//
// Layout: zis the tiles by cell (row-major, top row first); srites_zi[i]
// shows the number i + 1; obj_GuangRes1 the glows of the left column, right
// column, top row and bottom row.
class TC_Game0_MND_HRB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_MND_HRB>& f);

    TC_Game0_MND_HRB();

    static constexpr int kSlot = 1;
    static constexpr int kCells = 9;
    static constexpr int kLines = 4;
    static constexpr int kFinishedTextID = 20026;
    // The checked lines, in glow order, and their targets.
    static constexpr std::array<std::array<int, 3>, kLines> kLineCells{
        {{0, 3, 6}, {2, 5, 8}, {0, 1, 2}, {6, 7, 8}}};
    static constexpr std::array<int, kLines> kTargets{15, 14, 13, 17};
    // The numbers the skip lays out, by cell.
    static constexpr std::array<int, kCells> kAnswer{1, 9, 3, 6, 5, 4, 8, 2, 7};
    static constexpr float kPillarDownY = -238;
    static constexpr float kPillarResultY = -117;

    void OnCreate() override;
    void InitPanel() override;

    void Z_BtnClick_GameStart();
    // The layout's skip button.
    void Z_BtnClick_Adv() { OnClickSkipButton(); }
    // The answer laid out and solved.
    void SkipGame() override;
    void ClickZi(TC_Game0_MND_ZiControl_HRB* zi);
    // Lines whose sum meets their target; the glows follow.
    int Judge();

    bool IsStarted() const { return started_; }
    bool IsSolved() const { return solved_; }

    std::vector<engine::Handle<TC_Game0_MND_ZiControl_HRB>> zis;
    std::vector<engine::SpritePtr> srites_zi;
    engine::Handle<engine::UiGroup> groups_zi;
    engine::Handle<engine::UiGroup> canvas_resultOne;
    engine::Handle<engine::Node> obj_Result;
    engine::Handle<engine::Image> img_Zhuzi;
    std::vector<engine::Handle<engine::Node>> obj_GuangRes1;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_Task1_MNH_HRB> aT_Task1_MNH_HRB;

    engine::Handle<TC_Game0_MND_ZiControl_HRB> nowCollectZi;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !solved_; }

private:
    void ShowNumber(int cell, int index);
    void Solve();

    bool started_ = false;  // once a visit: each start would bind the tiles again
    bool solved_ = false;
};
