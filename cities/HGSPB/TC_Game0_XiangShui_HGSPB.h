#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cities/HGSPB/Game0_XiangShui_Item.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The merge board (gameID 0): sixteen pieces, all of type 0 at the start.
// Select a piece, then tap a neighbour of the same type: the selected one
// goes and the tapped one rises a type. Merging two of type 3 wins; a merge
// that leaves no equal neighbours is a dead end (failure 911, try again
// 910). A rewarded ad skips the game. The board keeps its state while the
// panel is closed.
//
// Layout: the children of `content` are the pieces, in the order of
// adjacentItems; each carries a Button and a Game0_XiangShui_Item.
class TC_Game0_XiangShui_HGSPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_XiangShui_HGSPB>& f);

    TC_Game0_XiangShui_HGSPB();

    static constexpr int kGameID = 0;
    static constexpr int kSlot = 2;
    static constexpr int kPieces = 16;
    static constexpr int kTopType = 3;
    static constexpr float kRestScale = 0.6f, kSelectScale = 0.8f;
    static constexpr int kFailText = 911, kAgainText = 910;
    // Each piece's neighbours in order; negative: none. Rows of three, five,
    // five and three pieces.
    static constexpr std::array<std::array<int, 4>, kPieces> adjacentItems{{
        {1, 4, -1, -1},
        {0, 2, 5, -1},
        {1, 6, -1, -1},
        {4, 8, -1, -1},
        {3, 0, 5, 9},
        {4, 1, 6, 10},
        {5, 2, 7, 11},
        {6, 12, -1, -1},
        {3, 9, -1, -1},
        {8, 4, 10, 13},
        {9, 5, 11, 14},
        {10, 6, 12, 15},
        {11, 7, -1, -1},
        {9, 14, -1, -1},
        {10, 13, 15, -1},
        {14, 11, -1, -1},
    }};

    // The level load hands the task in (an unfinished slot only).
    void AttachTask(AT_TaskBase& task) override;
    // Every piece back to type 0, shown and at rest.
    void InitData();

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;

    void ClickItem(int idx);
    // After a merge: a dead end without a shown pair of equal neighbours.
    void CheckCanSynthesis();
    bool HasMove() const;
    // The board cleared and won.
    void SkipGame() override;
    // Every piece hidden: the board as a win leaves it.
    void AutoFindHole();

    Game0_XiangShui_Item* Piece(int i) const;
    bool PieceShown(int i) const;

    engine::Handle<engine::Node> content;
    engine::Handle<engine::Node> skip_button;
    engine::Handle<AT_TaskBase> taskComp;
    std::vector<std::vector<int>> adjacentList;  // index = piece
    int selectIdx = -1;
    bool isComplete = false;  // won, skipped or given up: taps are ignored

protected:
    AT_TaskBase* PanelTask() const override { return taskComp.Get(); }
    engine::Node* SkipButton() const override { return skip_button.Get(); }
    // A board won or given up while the ad played has nothing to skip.
    bool CanSkip() const override { return !isComplete; }

private:
    bool AreNeighbours(int a, int b) const;
    void SetScale(int i, float s) const;
    void Select(int i);
};
