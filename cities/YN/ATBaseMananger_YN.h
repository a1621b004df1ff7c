#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Yunnan's task manager: after the framework has started every unfinished
// slot, its hooks put back what the place shows across visits, each on the
// task the scene keeps in its slot: the crossed floor (slot 0), the open box
// (1), the clay pots (13), and on every visit the sliders' taps (6).
class ATBaseMananger_YN : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_YN>& f);

    static constexpr int kFloorSlot = 0;
    static constexpr int kLockSlot = 1;
    static constexpr int kSliderSlot = 6;
    static constexpr int kPotSlot = 13;

    void InitTask() override;

private:
    // The task of `slot` as T; null, with an error line, when it is not one.
    template <class T>
    T* SlotTask(int slot, const char* type) const;
};
