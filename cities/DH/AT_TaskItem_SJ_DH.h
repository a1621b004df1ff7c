#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskItem.h"

// A flying item of the slot-13 task: it crosses its path again and again
// from the scene's start, until a tap on it (once its task binds it) stops
// it where it is.
class AT_TaskItem_SJ_DH : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_SJ_DH>& f);

    static constexpr float kCrossSeconds = 15.0f;
    static constexpr float kStopBindDelay = 0.1f;

    void OnStart() override;
    // The base binding, then (after the task's own tap binding) a tap also
    // stops the flight.
    void InitControlAndID(engine::Component* item) override;
    using AT_TaskItem::InitControlAndID;

    void StopFly();

    std::vector<engine::Handle<engine::Node>> flyPathPos;  // world points, in order
    engine::Vec3 dirction{1, 0, 0};                        // the item's forward axis
    engine::Tween tween;                                   // the running flight
};
