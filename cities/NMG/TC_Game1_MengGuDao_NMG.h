#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_BaseTask_MGD_NMG;
class MengGuDao_Item;

// The knife grid (gameID 1): 6 x 6 knives of two kinds, swapped two at a
// time until every row and column holds three of each and no three equal
// knives stand side by side. Column 0 is fixed. A marker per line (rows
// 0-5, then columns 0-5) shows whether it obeys the rule; once all do, the
// task's souvenir shows in the scene. A rewarded ad fills in the solution.
class TC_Game1_MengGuDao_NMG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_MengGuDao_NMG>& f);

    TC_Game1_MengGuDao_NMG();

    static constexpr int kSize = 6;
    static constexpr int kLines = 2 * kSize;
    static constexpr float kSelectedScale = 1.8f;
    static constexpr const char* kClickSound = "Audio_ClickMGD_NMG";
    using Board = std::array<std::array<int, kSize>, kSize>;

    static constexpr Board gameData{{{0, 0, 1, 0, 0, 0},
                                     {1, 1, 0, 0, 0, 0},
                                     {1, 1, 1, 1, 1, 1},
                                     {0, 1, 1, 1, 1, 1},
                                     {0, 0, 0, 1, 0, 1},
                                     {1, 0, 0, 0, 1, 0}}};
    static constexpr Board completeData{{{0, 1, 1, 0, 1, 0},
                                         {1, 0, 0, 1, 0, 1},
                                         {1, 0, 1, 0, 1, 0},
                                         {0, 1, 0, 0, 1, 1},
                                         {0, 1, 0, 1, 0, 1},
                                         {1, 0, 1, 1, 0, 0}}};

    // A line of six knife types obeys the rule: no run of three equal
    // knives, fewer than four of type 0 and fewer than four of the others.
    static bool LineIsRight(const std::array<int, kSize>& line);

    // The task's tap hands it in with the grid unsolved.
    void AttachTask(AT_TaskBase& task) override;
    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;
    void CloseWindow() override;
    // The solution filled in and won.
    void SkipGame() override;

    bool IsOpen() const override { return isOpen_; }
    // Cell k (row k div 6, column k mod 6), null when missing.
    MengGuDao_Item* Cell(int k) const;

    engine::Handle<engine::Node> game_Object;
    engine::Handle<engine::Node> points;
    std::vector<engine::SpritePtr> pointsSP;  // [0] line not yet right, [1] right
    engine::Handle<engine::Node> skip_Button;

    std::map<int, std::vector<engine::Handle<MengGuDao_Item>>> rows_dic;
    std::map<int, std::vector<engine::Handle<MengGuDao_Item>>> cols_dic;
    bool _isSucc = false;
    engine::Handle<AT_BaseTask_MGD_NMG> taskComp;
    bool isOk = false;
    int selectIdx = -1;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_Button.Get(); }
    // Solved by taps while the ad played: nothing left to skip.
    bool CanSkip() const override { return !isOk; }

private:
    void ClickItemOfIndex(int clickIdx);
    void CheckResult();
    void AutoFindHole();
    void SetMarker(int j, bool right);
    void Win();

    bool isOpen_ = false;
};
