#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem.h"

// A broken sign of slot 8: tilted (when isSlanting) and dark while broken.
// Any tap straightens it; only a tap at night fixes it. A fixed sign is lit
// (obj_Liang) at night and dark by day.
class AT08_TaskItem_SBPK_HK : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT08_TaskItem_SBPK_HK>& f);

    void OnRotateAndDestory();
    void OnClick();
    void OnDayChange(bool night);

    bool isSlanting = false;
    float rotateZ = -10;
    engine::Handle<engine::Node> obj_Liang;
    bool isNight = false;
    bool isDestory = false;
};
