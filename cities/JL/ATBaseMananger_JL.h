#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// The task manager of JL (吉林): after the framework has started every
// unfinished slot, InitTask rebuilds from the souvenir flags what the
// fireworks (slot 3), the courtroom (5), the costume (9) and the fence (13)
// show across visits.
class ATBaseMananger_JL : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_JL>& f);

    static constexpr int kFireworksSlot = 3;
    static constexpr int kCourtSlot = 5;
    static constexpr int kCostumeSlot = 9;
    static constexpr int kFenceSlot = 13;

    void InitTask() override;

private:
    // The task of `slot` as T; null (logged) when the scene put another there.
    template <class T>
    T* SlotAs(int slot) const;
};
