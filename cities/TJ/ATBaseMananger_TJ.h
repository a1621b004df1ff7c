#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Tianjin's task manager: once the framework has started every unfinished
// slot, each of the city's fixed slots runs its own set-up on every visit,
// finished or not (the visit counter, the looks kept across visits, the
// draws of the visit).
class ATBaseMananger_TJ : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_TJ>& f);

    // The fixed slots, in the order their set-ups run.
    static constexpr int kEscortSlot = 1;
    static constexpr int kLeafletSlot = 5;
    static constexpr int kMaskSlot = 6;
    static constexpr int kDogSlot = 8;
    static constexpr int kLockSlot = 9;
    static constexpr int kTileSlot = 11;
    static constexpr int kFloorSlot = 14;

    void InitTask() override;

private:
    // The task of `slot` as a T; null (logged) when the slot holds another.
    template <class T>
    T* SlotTask(int slot) const;
};
