/*
 * Keeps one figure's place in its list of directions and draws the matching sprite. InitModelState
 * must come first, since without a list a tap does nothing. Each turn redraws the figure and calls
 * the task's judge only when it lands on the winning direction.
 */
#include "cities/QH/AT_TaskItem_TYBMX_QH.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"

void AT_TaskItem_TYBMX_QH::Describe(engine::Fields<AT_TaskItem_TYBMX_QH>& f) {
    using T = AT_TaskItem_TYBMX_QH;
    f.Base<AT_TaskItem>();
    f.Field("allDirection", &T::allDirection);
    f.Field("modelSR", &T::modelSR);
    // Drawn at load; described so that a scripted run can read them.
    f.Field("nowState", &T::nowState);
    f.Field("useNum", &T::useNum);
}

void AT_TaskItem_TYBMX_QH::InitModelState(std::function<void()> judgeWin,
                                          const std::vector<int>& usenum) {
    judgeWinAc = std::move(judgeWin);
    useNum = usenum;
    // The start may already be the winning direction; the judge isn't called here, so a win always
    // needs a tap.
    nowState = useNum.empty() ? 0 : engine::Random::Int(0, static_cast<int>(useNum.size()));
    ShowDirection(Direction());
}

int AT_TaskItem_TYBMX_QH::Direction() const {
    // Direction 0 stands for no valid state; it draws nothing and never counts as solved.
    return nowState >= 0 && nowState < static_cast<int>(useNum.size())
               ? useNum[static_cast<size_t>(nowState)]
               : 0;
}

void AT_TaskItem_TYBMX_QH::ChangeNowDirection() {
    if (useNum.empty()) return;
    nowState = NextState(nowState, static_cast<int>(useNum.size()));
    ShowDirection(Direction());
    if (NowState() && judgeWinAc) judgeWinAc();
}

bool AT_TaskItem_TYBMX_QH::NowState() const {
    return Direction() == kWinDirection;
}

void AT_TaskItem_TYBMX_QH::WinState() {
    // Changes only the sprite; nowState and NowState() are unaffected.
    ShowDirection(1);
}

void AT_TaskItem_TYBMX_QH::ShowDirection(int direction) {
    engine::SpriteRenderer* sr = modelSR.Get();
    if (!sr || direction < 1 || direction > static_cast<int>(allDirection.size())) return;
    // Directions count from 1 and sprites from 0, so direction 7 uses allDirection[6].
    sr->sprite = allDirection[static_cast<size_t>(direction - 1)];
}

QV_COMPONENT(AT_TaskItem_TYBMX_QH);
