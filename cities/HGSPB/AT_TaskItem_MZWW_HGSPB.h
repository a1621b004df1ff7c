#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskItem.h"

// An item that plays hide and seek: it stays away (scale 0 at hidePos) 5 to
// 9 s, pops up at half size at one of showPoss, stays 3 to 6 s, hides again,
// and so on, until KillAnimation.
class AT_TaskItem_MZWW_HGSPB : public AT_TaskItem {
public:
    static constexpr float kShownScale = 0.5f;
    static constexpr float kMoveSeconds = 0.5f;

    static void Describe(engine::Fields<AT_TaskItem_MZWW_HGSPB>& f);

    void OnStart() override;
    // Waits, then pops up (isShow) or hides; the move's end starts the next
    // wait the other way round.
    void StartPlayAnim(bool isShow);
    // No further wait or move; a pop or hide under way still finishes.
    void KillAnimation();

    std::vector<engine::Vec3> showPoss;  // local positions
    engine::Vec3 hidePos;                // local position
    engine::Tween tween;                 // the running wait
    bool isStop = false;

private:
    void Move(bool isShow);
};
