#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_SHYD_SH;
class AT_TaskItem_PaoPao_SH;

// Panel 3, the bubble burst: six taps to empty a board of bubbles whose
// bursts throw drops that grow the bubbles they meet, so bursts chain.
// The game is decided once, when every bubble is empty and no drop flies
// (won) or the taps are used up with a bubble left (lost, with a retry on a
// fresh board).
class TC_Game3_SHYD_SH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_SHYD_SH>& f);

    static constexpr int kTaps = 6;
    static constexpr float kSettleSeconds = 0.25f;
    static constexpr int kAgainText = 1518;
    static constexpr int kFailText = 1519;

    TC_Game3_SHYD_SH();

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void CountReduce();
    // Once no drop is left (0.25 s from now), the game is judged.
    void IsSplitWater();
    void IsGameOver();
    void GameAgain();
    void CloseGame();
    void SkipGame() override;
    void OnTaskTimeOut() override;
    // A tap may still grow a bubble: taps are left and the game is open.
    bool AcceptsTap() const { return count >= 1 && !gameOver_; }
    bool DropsFlying() const;
    bool IsDecided() const { return gameOver_; }

    std::vector<engine::SpritePtr> btnSpr;
    engine::Handle<engine::Node> btn;
    engine::Handle<engine::Button> skipBtn;
    std::vector<engine::Handle<AT_TaskItem_PaoPao_SH>> aT_TaskItem_PaoPao_SH;
    engine::Handle<AT_IssueTask_SHYD_SH> aT_IssueTask_SHYD_SH;
    engine::Handle<engine::Text> countText;
    int count = kTaps;
    std::vector<engine::Handle<engine::Node>> splitWater;
    bool isOver = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override;
    bool CanSkip() const override { return !gameOver_ && !TaskOver(); }

private:
    void ShowCount();
    void ShowDrops(bool shown);
    void SetBubbleBoxes(bool on, bool emptyOnly);

    // Set by the win or the loss, cleared by a retry: each drop's end asks
    // again, and only the first answer counts.
    bool gameOver_ = false;
};
