/*
 * Runs a loop of waits and moves. StartPlayAnim waits and calls Move, and the end of Move calls
 * StartPlayAnim with the flag reversed. isStop is tested only when a wait is about to begin, so
 * KillAnimation also cancels a wait that is already running.
 */
#include "cities/HGSPB/AT_TaskItem_MZWW_HGSPB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"

void AT_TaskItem_MZWW_HGSPB::Describe(engine::Fields<AT_TaskItem_MZWW_HGSPB>& f) {
    using T = AT_TaskItem_MZWW_HGSPB;
    f.Base<AT_TaskItem>();
    f.Field("showPoss", &T::showPoss);
    f.Field("hidePos", &T::hidePos);
    f.Field("isStop", &T::isStop);
}

void AT_TaskItem_MZWW_HGSPB::OnStart() {
    AT_TaskItem::OnStart();
    StartPlayAnim(true);
}

void AT_TaskItem_MZWW_HGSPB::StartPlayAnim(bool isShow) {
    if (isStop) return;
    // Whole seconds: away 5 to 9, up 3 to 6.
    const int wait = isShow ? engine::Random::Int(5, 10) : engine::Random::Int(3, 7);
    tween = PXUtils::TimeTween(static_cast<float>(wait), {},
                               engine::Guard(this, [this, isShow] { Move(isShow); }));
    tween.SetTarget(this);
}

void AT_TaskItem_MZWW_HGSPB::Move(bool isShow) {
    engine::Node* node = GetNode();
    engine::Vec3 to = hidePos;
    if (isShow) {
        // Leaving here starts no tween, so the loop ends with the item still away.
        if (showPoss.empty()) {
            engine::Log::Error("黄果树: 躲猫猫物品没有出现位置 " + Name());
            return;
        }
        // The upper bound is exclusive: three positions give index 0, 1 or 2.
        to = showPoss[static_cast<size_t>(
            engine::Random::Int(0, static_cast<int>(showPoss.size())))];
    }
    engine::tween::ScaleTo(node, isShow ? kShownScale : 0.0f, kMoveSeconds).SetTarget(this);
    // Only this tween carries the loop on; a second OnComplete on the scaling would start two
    // waits.
    engine::tween::LocalMoveTo(node, to, kMoveSeconds)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this, isShow] { StartPlayAnim(!isShow); }));
}

void AT_TaskItem_MZWW_HGSPB::KillAnimation() {
    isStop = true;
    // During a move the wait is already over, and isStop alone ends the loop when the move does.
    tween.Kill();
}

QV_COMPONENT(AT_TaskItem_MZWW_HGSPB);
