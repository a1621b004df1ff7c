#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TriggerElement.h"

// A giver of the stage chain with marks but no task of its own: the
// stages drive its marks and lines.
class AT_TriggerElement_SCBGL_HZ : public AT_TriggerElement {
public:
    static void Describe(engine::Fields<AT_TriggerElement_SCBGL_HZ>& f);

    // The offer mark off and the running mark on, at once.
    void TriggerTask();
    // The running mark shrinks and the done mark pops in (0.2 s each).
    void EndTask();
    void HideAllMark();

    // A stage's first opening: 0.02 s later its giver says dynamic text
    // `textID` and a tap on it runs `onTap`; nothing once `panel` is gone.
    static void OfferStage(engine::Component& panel,
                           const engine::Handle<AT_TriggerElement_SCBGL_HZ>& giver, int textID,
                           std::function<void()> onTap);

    engine::Sequence seq;
};
