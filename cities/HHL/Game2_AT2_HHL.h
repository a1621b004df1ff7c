#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/ItemIndex.h"
#include "level/minigames/BaseGamePanel.h"

class AT_2_HHL;
class Game2_ClickItem_HHL;

// The sliding board (panel 2, slot 2): 6 x 6 cells; a tap slides its piece
// one cell on along its line, or, when that way is blocked, one cell back
// the other way (the flip stays). Won, at the end of a slide, when every
// movable piece stands on its targets. Fixed pieces block nothing. No loss;
// the reset button puts the first opening's layout back.
class Game2_AT2_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game2_AT2_HHL>& f);

    static constexpr int kSize = 6;

    Game2_AT2_HHL();

    void OnCreate() override;
    void InitPanel() override;
    void SkipGame() override;

    void CLick(int i);
    void Z_OnCLickResetBoard();
    void Z_BtnClick_Skip() { OnClickSkipButton(); }

    // The board cell (x, y): the movable piece over it, or -1.
    int Cell(int x, int y) const { return intArray[x][y]; }
    engine::Vec3 CentreOf(const Game2_ClickItem_HHL& piece) const;

    engine::Handle<AT_2_HHL> task;
    std::array<std::array<int, kSize>, kSize> intArray{};
    engine::Handle<engine::Node> trans_StartPos;
    float offsetX = 111;
    float offsetY = 111;
    std::vector<engine::Handle<Game2_ClickItem_HHL>> items;
    std::vector<engine::Handle<Game2_ClickItem_HHL>> canNotMoveItems;
    std::vector<std::vector<ItemIndex>> infos;
    engine::Handle<engine::Node> skip;
    bool isMoving = false;
    bool isGameOver = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override { return !isGameOver && BaseGamePanel::CanSkip(); }

private:
    void RestBoard();
    bool TryMove(int i, bool first);
    void MoveEnd();
};
