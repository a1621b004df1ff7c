#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// One figure that flies from a button to the staff bar, with its label.
class RecruitmentWindow_New_PoolItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecruitmentWindow_New_PoolItem>& f);

    // Stops the flight (its end never runs) and puts the figure back to its
    // start state: opaque, figure and label at scale 0, label at its origin.
    void StopAni();

    engine::Handle<engine::UiGroup> _CanvasGroup;
    engine::Handle<engine::Text> _text;
    engine::Sequence _startSeq;
};
