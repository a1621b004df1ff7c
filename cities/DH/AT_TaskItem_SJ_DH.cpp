/*
 * Moves an item along its waypoints in an endless loop until a tap ends the flight. OnStart builds
 * the path and starts the tween, while InitControlAndID binds StopFly to the item's tap. The two
 * meet only in the tween field, which StopFly kills.
 */
#include "cities/DH/AT_TaskItem_SJ_DH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"

void AT_TaskItem_SJ_DH::Describe(engine::Fields<AT_TaskItem_SJ_DH>& f) {
    f.Base<AT_TaskItem>();
    f.Field("flyPathPos", &AT_TaskItem_SJ_DH::flyPathPos);
    f.Field("dirction", &AT_TaskItem_SJ_DH::dirction);
}

void AT_TaskItem_SJ_DH::OnStart() {
    AT_TaskItem::OnStart();
    std::vector<engine::Vec3> path;
    for (const auto& h : flyPathPos)
        if (engine::Node* p = h.Get()) path.push_back(p->Position());
    if (path.empty()) {
        engine::Log::Error("AT_TaskItem_SJ_DH: 没有飞行路径 " + GetNode()->Name());
        return;
    }
    engine::tween::PathOptions options;
    options.shape = engine::tween::PathShape::Linear;
    options.resolution = 10;
    // The item turns as it moves, with dirction as its front; the default (1, 0, 0) points its x
    // axis along the path.
    options.faceAlongPath = true;
    options.forwardAxis = dirction;
    // A loop count of -1 repeats without end. The upper bound of the draw is excluded, so the
    // delay is 1, 2 or 3 s and several items can set off at different times.
    tween = engine::tween::PathMove(GetNode(), std::move(path), kCrossSeconds, options)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopMode::Restart)
                .SetDelay(static_cast<float>(engine::Random::Int(1, 4)));
}

void AT_TaskItem_SJ_DH::InitControlAndID(engine::Component* item) {
    AT_TaskItem::InitControlAndID(item);
    // The tap target is looked up only after the 0.1 s wait, and an item without one simply keeps
    // flying.
    PXUtils::TimeTween(kStopBindDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         if (::ElementContent* content = ElementContent())
                                             content->AddL_ClickAction(engine::Action::Bind(
                                                 this, &AT_TaskItem_SJ_DH::StopFly));
                                     }))
        .SetTarget(this);
}

void AT_TaskItem_SJ_DH::StopFly() {
    tween.Kill();
}

QV_COMPONENT(AT_TaskItem_SJ_DH);
