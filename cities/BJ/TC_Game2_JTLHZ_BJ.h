#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JTL_BJ;

// The shop's first step (gameID 2): three rows of four tiles, each row
// shuffled; the player swaps tiles within a row until the three rows show
// the same order (any common order). Solving marks step 1 done and lets the
// giver speak the next step's line; it does not complete the task.
class TC_Game2_JTLHZ_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_JTLHZ_BJ>& f);

    static constexpr int kTiles = 4;
    static constexpr int kRows = 3;
    static constexpr float kPickScale = 1.3f;
    static constexpr float kPickScaleRowThree = 1.5f;
    static constexpr float kSkipWinDelay = 0.2f;

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void InitGame();
    void Z_ClickLineOne(int index) { ClickLine(0, index); }
    void Z_ClickLineTwo(int index) { ClickLine(1, index); }
    void Z_ClickLineThree(int index) { ClickLine(2, index); }
    void RecoverOne() { Recover(0); }
    void RecoverTwo() { Recover(1); }
    void RecoverThree() { Recover(2); }
    // Every tile index stands on the same place in the three rows.
    bool JudgeResult() const;
    void GameOver();
    // Solved at once, by the shop's paid skip.
    void SkipGame() override;
    // A time-out while open closes the step.
    void OnTaskTimeOut() override;

    engine::Handle<AT_IssueTask_JTL_BJ> aT_IssueTask_JTL_BJ;
    std::vector<engine::Handle<engine::Node>> lineOne, lineTwo, lineThree;
    std::array<engine::Vec3, kTiles> lineOnePos{}, lineTwoPos{}, lineThreePos{};
    std::array<int, kTiles> checkArrayOne{0, 1, 2, 3}, checkArrayTwo{0, 1, 2, 3},
        checkArrayThree{0, 1, 2, 3};
    bool alreadyOneOnChecked1 = false, alreadyOneOnChecked2 = false, alreadyOneOnChecked3 = false;
    int alreadyOnCheckedIndex1 = 0, alreadyOnCheckedIndex2 = 0, alreadyOnCheckedIndex3 = 0;
    engine::Handle<engine::Node> gameover;
    engine::Handle<engine::Node> skipButton;
    bool isInOpen = false;
    bool isSolved = false;  // solved or skipped: taps and the skip do nothing more

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isSolved; }

private:
    struct Row {
        std::vector<engine::Handle<engine::Node>>* tiles;
        std::array<engine::Vec3, kTiles>* pos;
        std::array<int, kTiles>* check;
        bool* picked;
        int* pickedIndex;
        float pickScale;
    };
    Row RowAt(int r);
    engine::Node* Tile(int r, int i);
    void ClickLine(int r, int index);
    void Recover(int r);
    // Tiles i and j of row r exchange their x (each keeps its y, z 0) and
    // their check entries.
    void SwapTiles(int r, int i, int j);
    void PlaceRow(int r, const std::array<int, kTiles>& order);
    void Solved();
};
