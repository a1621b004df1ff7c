#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The musk deer: five forest musk deer (items 0 to 4, counted first) and
// three alpine ones (items 5 and up), asked for in one sentence (texts 1701
// and 1702) with their running counts, in lines of eight.
class AT_Issue_SheXiang : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_Issue_SheXiang>& f);

    AT_Issue_SheXiang();

    int ms = 0;
    int ls = 0;

protected:
    int& Counter(int k) override { return k == 0 ? ms : ls; }
};
