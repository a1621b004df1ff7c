#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task3_DJCB_TW;
class Game2_DJCB_Item_TW;

// Panel 2, the one-stroke path: start on any node, move only along its
// one-way links, each node once; every node visited wins, a dead end with
// nodes left loses with a retry. The nodes that can come next blink.
class Game2_DJCB_Control_TW : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game2_DJCB_Control_TW>& f);

    static constexpr int kAgainText = 1422;
    static constexpr int kFailText = 1423;

    Game2_DJCB_Control_TW();

    void InitPanel() override;
    // Logs the index; true when the tap may become the path's next node.
    bool ClickItem(int itemIndex);
    void JudgeIsGameOver();
    // True when a node linked from the current one is unvisited.
    bool IsNoNext() const;
    bool IsCollectAll() const;
    void GameAgain();
    void CloseGame();
    void Z_CLick_Skip() { OnClickSkipButton(); }
    void SkipGame() override;

    std::vector<engine::Handle<Game2_DJCB_Item_TW>> item;
    engine::Handle<Game2_DJCB_Item_TW> nowItem;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_Task3_DJCB_TW> task;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !decided_ && !TaskOver(); }

private:
    Game2_DJCB_Item_TW* Node(int i) const;
    void Win();

    bool decided_ = false;
};
