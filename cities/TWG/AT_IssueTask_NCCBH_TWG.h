#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The painter's list: orchid, pine, peacock and crane, one item each; the
// request names item 3 first, then items 0, 1 and 2.
class AT_IssueTask_NCCBH_TWG : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NCCBH_TWG>& f);

    // Texts 606 to 610.
    AT_IssueTask_NCCBH_TWG();

    void OnCreate() override;

    std::vector<int> item;  // found per task item

protected:
    int& Counter(int k) override;

private:
    int missing_ = 0;  // the counter of an item the layout lacks
};
