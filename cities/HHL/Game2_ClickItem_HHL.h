#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "foundation/ItemIndex.h"

namespace engine {
class Button;
}

// One piece of the sliding board: the cells it covers (2 or 3 in a line),
// its target cells, and the way it slides next along its own line.
class Game2_ClickItem_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_ClickItem_HHL>& f);

    static constexpr float kSlideSeconds = 0.15f;

    // Wires the piece as `index`; answers its cells.
    const std::vector<ItemIndex>& Init(int index, std::function<void(int)> clickAc);
    void DoLocalMove(float x, std::function<void()> callback);
    void SetPos(engine::Vec3 position);
    // isRight from the cells along the piece's axis against its targets.
    void JudgeIsWin();

    // The centre, in cells: along the axis the mean of the cells, across it
    // the first cell's coordinate.
    float GetMidPosX() const;
    float GetMidPosY() const;
    // Over the first three cells at most.
    int GetMinXNum() const;
    int GetMaxXNum() const;
    int GetMinYNum() const;
    int GetMaxYNum() const;

    int id = 0;
    std::vector<ItemIndex> indexs;
    std::vector<ItemIndex> rightIndexs;
    engine::Handle<engine::Button> btn_Click;
    bool isShu = false;  // vertical: its cells share x and it slides along y
    bool isRight = false;
    // Vertical: true towards lower y. Horizontal: true towards higher x.
    bool lastToward = false;

private:
    engine::Tween slide_;
};
