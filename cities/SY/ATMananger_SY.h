#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Sanya's task manager: the tasks of slots 4 and 14 stay out of the scene
// until slot 12's souvenir has been taken. The rule is applied once per
// visit, at level load: a souvenir taken during the visit brings them in
// from the next visit on.
class ATMananger_SY : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATMananger_SY>& f);

    static constexpr int kGateSlot = 12;
    static constexpr int kGatedSlots[] = {4, 14};

    void InitTask() override;
};
