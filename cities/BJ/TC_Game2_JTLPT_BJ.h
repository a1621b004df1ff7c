#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JTL_BJ;

// The shop's second step, the wire work (gameID 3): nine tiles start turned
// by quarter turns; each tap turns one a quarter turn clockwise, and the
// step is won when all nine stand upright. Solving marks step 2 done and
// lets the giver speak the next step's line.
class TC_Game2_JTLPT_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_JTLPT_BJ>& f);

    static constexpr int kTiles = 9;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kSkipTurnSeconds = 0.5f;
    static constexpr float kSkipWinDelay = 0.2f;

    // The direction a tile's z angle stands for: the angle read in [0, 360)
    // and rounded to the nearest quarter turn (0 upright, 1 at 90, 2 at 180,
    // 3 at 270), so a turn that ends a hair off still counts.
    static int DirectionOf(float zDegrees);

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void InitGame();
    void ClickPinTu(int index);
    void GameSuc();
    // Solved at once, by the shop's paid skip.
    void SkipGame() override;
    // A time-out while open closes the step.
    void OnTaskTimeOut() override;
    bool AllUpright() const;

    std::vector<engine::Handle<engine::Node>> pintu;
    std::vector<engine::Handle<engine::Button>> pintu_button;
    std::array<int, kTiles> directionArray{};
    engine::Handle<AT_IssueTask_JTL_BJ> aT_IssueTask_JTL_BJ;
    engine::Handle<engine::Node> skipButton;
    bool isInOpen = false;
    bool isSolved = false;  // solved or skipped

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isSolved; }

private:
    engine::Node* Tile(int i) const;
    engine::Button* TileButton(int i) const;
    void SetButtons(bool on);
    void TurnEnded(int index);
    void Solved();
};
