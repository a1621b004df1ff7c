#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Laojun mountain's task manager: slots 10 and 11 never run in one visit.
// One of them is offered (the unfinished one, or a draw when both are
// unfinished or both finished) and the other's task object stays hidden.
// Its refusal lines stay the four built-in ones, and every slot listed in
// hideMarkList has its offer mark closed, finished or not.
class ATBaseManager_LJS : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseManager_LJS>& f);

    static constexpr int kTen = 10;
    static constexpr int kEleven = 11;

    void InitTask() override;

private:
    void ShowAlternative(int slot, bool start);
};
