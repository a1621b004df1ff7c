#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Suzhou's task manager: after the framework has started every unfinished
// slot, the three slots whose finished state later visits show set it up,
// from the souvenir flags as they stood at load.
class ATBaseMananger_SZ : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_SZ>& f);

    static constexpr int kLineSlot = 8;      // SZ_AT08: its giver's later line
    static constexpr int kPathSlot = 3;      // SZ_AT03: its giver appears
    static constexpr int kFountainSlot = 5;  // SZ_AT05: its fountain

    void InitTask() override;

private:
    template <class T>
    T* TaskAt(int slot) const;
};
