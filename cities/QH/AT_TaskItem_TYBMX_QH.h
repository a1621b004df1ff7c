#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_TaskItem.h"

namespace engine {
class SpriteRenderer;
}

// One turning figure: it faces one of eight directions (1-8) and a tap
// turns it to the next direction of its own list; reaching 7 asks its task
// whether every figure faces 7.
class AT_TaskItem_TYBMX_QH : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_TYBMX_QH>& f);

    static constexpr int kWinDirection = 7;

    // The position after `nowState` in a list of `count` directions.
    static int NextState(int nowState, int count) { return count > 0 ? (nowState + 1) % count : 0; }

    // Drawn at a random place of `usenum`; `judgeWin` runs when a tap reaches 7.
    void InitModelState(std::function<void()> judgeWin, const std::vector<int>& usenum);
    void ChangeNowDirection();
    // Faces direction 7.
    bool NowState() const;
    // The solved look of a later visit: the picture of direction 1.
    void WinState();
    int Direction() const;

    std::vector<engine::SpritePtr> allDirection;  // direction n: allDirection[n - 1]
    engine::Handle<engine::SpriteRenderer> modelSR;
    int nowState = 0;
    std::vector<int> useNum;
    std::function<void()> judgeWinAc;

private:
    void ShowDirection(int direction);
};
