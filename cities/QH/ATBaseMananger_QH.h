#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// The task manager of QH (青海): after the framework has started every
// unfinished slot, InitTask puts back what four tasks show across visits:
// the figures (slot 1), the coloured door (slot 2), the sandstorm story
// (slot 4) and the experiments (slot 7). Each hook decides from its slot's
// flag by itself; a slot holding another class is logged and skipped.
class ATBaseMananger_QH : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_QH>& f);

    void InitTask() override;

private:
    template <class T>
    T* SlotTask(int slot, const char* type);
};
