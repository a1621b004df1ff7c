#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Anhui's task manager: after the framework has started every unfinished
// slot, one load-time hook a hooked slot (0, 1, 7, 11, 13, in that order)
// rebuilds what the souvenir flags unlock, whether or not the slot itself is
// finished. A hooked slot holding another class is logged and skipped.
class ATBaseMananger_AH : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_AH>& f);

    void InitTask() override;

private:
    template <class T>
    void RunHook(int slot, void (T::*hook)());
};
