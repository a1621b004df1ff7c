#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The eight balls (slot 3), a souvenir without a giver: a scene element
// opens panel 2 at any time, where at most two balls are offered a visit;
// the eighth collected shows the souvenir.
class AT_Task03_WYJMX_GD : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task03_WYJMX_GD>& f);

    static constexpr int kSlot = 3;
    static constexpr int kGameID = 2;

    // The frame's creation, then the element opens the panel.
    void OnCreate() override;

    engine::Handle<ElementContent> elemnt;
};
