#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// Furniture for the banquet: three chairs (items 0-2), two tables (3-4) and
// three stools (5 and up); lines of eight.
class AT_IssueTask_TTQQ_YCL : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TTQQ_YCL>& f);

    // Texts 838 to 841.
    AT_IssueTask_TTQQ_YCL();

    int muyi = 0;
    int muzhuo = 0;
    int mudeng = 0;

protected:
    int& Counter(int k) override { return k == 0 ? muyi : k == 1 ? muzhuo : mudeng; }
    int CounterOfItem(int itemIndex) const override;
};
