#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Hebei's task manager: after the framework has started every unfinished
// slot, three tasks put back what they keep across visits, whether or not
// their souvenirs were taken (each reads its own flag): the five-visit find
// (slot 14), the cleaned rooms (slot 4) and the restaurant (slot 5).
class ATBaseMananger_HB : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_HB>& f);

    static constexpr int kFindSlot = 14;
    static constexpr int kRoomSlot = 4;
    static constexpr int kRestaurantSlot = 5;

    void InitTask() override;

private:
    // The slot's task as T; null with a log line when the scene put another there.
    template <class T>
    T* SlotTask(int slot, const char* type);
};
