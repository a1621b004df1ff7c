#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// The first city's task manager: on the guide's visits only that visit's
// guide task starts; the others start when the guide or its tasks say so.
class ATMananger_DH : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATMananger_DH>& f);

    static constexpr int kFirstVisitSlot = 6;
    static constexpr int kThirdVisitSlot = 13;
    static constexpr int kGrottoSlot = 2;

    // The slots of the current guide phase; every unfinished slot without a
    // guide manager or once the guide's visits are over.
    void InitTask() override;
    // Every unfinished slot (the refusal lines are not reloaded).
    void InitAllTask();
    // The same without slot 6: the guide was skipped.
    void InitAllTaskExceptTY();
    // The grotto, when slot 2 is unfinished.
    void InitSKTask();

private:
    void InitAllTaskSkipping(int skipSlot);
    // Starts the slot's task when it is there and unfinished; true if started.
    bool InitSlot(int slot);
};
