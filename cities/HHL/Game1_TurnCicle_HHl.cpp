/*
 * Steps one ring through the angles of zArray: Init sets the start and the target, Z_OnClick
 * starts a turn, and the turn's completion calls the window's callback when the target is reached.
 */
#include "cities/HHL/Game1_TurnCicle_HHl.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"

void Game1_TurnCicle_HHl::Describe(engine::Fields<Game1_TurnCicle_HHl>& f) {
    using T = Game1_TurnCicle_HHl;
    f.Field("zArray", &T::zArray);
    f.Field("rotateTime", &T::rotateTime);
    f.Method("Z_OnClick", &T::Z_OnClick);
}

namespace {

float AngleOf(const std::vector<float>& steps, int i) {
    return i >= 0 && i < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(i)] : 0.0f;
}

}  // namespace

void Game1_TurnCicle_HHl::Init(int index, int rightAnswer, IsArrowRight ac) {
    isArrowright = std::move(ac);
    isCanCLick = true;
    nowIndex = index;
    rightIndex = rightAnswer;
    GetNode()->SetLocalEulerAngles({0, 0, AngleOf(zArray, nowIndex)});
}

void Game1_TurnCicle_HHl::Z_OnClick() {
    if (isRotate || !isCanCLick || zArray.empty()) return;
    isRotate = true;
    // The index moves on at once, before the turn ends, and wraps: with 8 angles, step 7 goes to
    // 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(zArray.size());
    engine::tween::LocalRotateTo(GetNode(), {0, 0, AngleOf(zArray, nowIndex)}, rotateTime)
        .OnComplete(engine::Guard(this, [this] {
            // Runs while isRotate is still set, so a tap made from inside the callback is ignored.
            if (nowIndex == rightIndex && isArrowright) isArrowright();
            isRotate = false;
        }));
}

QV_COMPONENT(Game1_TurnCicle_HHl);
