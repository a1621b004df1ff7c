#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task2_SDSD_XA;
class Game2_SDSD_Grid_XA;

// The colour memory grid (gameID 2): 5 x 5 covered cells flash a target
// colour three times, then uncover their own colours one after another;
// the player then taps every cell of the target colour. A cell of another
// colour loses (the retry deals a new grid).
class Game2_SDSD_XA : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game2_SDSD_XA>& f);

    static constexpr int kSide = 5;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kCovered = 4;
    static constexpr int kQuestionText = 2822;
    static constexpr int kReasonText = 2823;
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr float kShowGap = 0.5f;
    static constexpr float kShowSeconds = 0.8f;

    void InitPanel() override;
    void ResetGame();
    void GameStart();
    void ShowEnd();
    void Choose();
    void CLick(int d);
    void GameSuc();
    void GameFail();
    void Z_Skip() { OnClickSkipButton(); }
    void ADCallBack(bool watched);
    void SkipGame() override { GameSuc(); }

    engine::Color Colour(int c) const;

    engine::Handle<Game2_SDSD_Grid_XA> grid;
    engine::Handle<AT_Task2_SDSD_XA> task;
    std::vector<engine::Handle<Game2_SDSD_Grid_XA>> grids;
    std::vector<engine::Color> colors;
    std::vector<int> gridColor = std::vector<int>(kCells, 0);
    int targetNum = 0;
    int targetCount = 0;
    int nowCount = 0;
    float OffsetX = 103;
    float OffsetY = 103;
    engine::Handle<engine::Node> trans_Start;
    bool isCanChoose = false;
    engine::Handle<engine::Node> skipBtn;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipBtn.Get(); }
    bool CanSkip() const override { return !won_ && BaseGamePanel::CanSkip(); }

private:
    Game2_SDSD_Grid_XA* Cell(int i) const;
    bool won_ = false;
};
