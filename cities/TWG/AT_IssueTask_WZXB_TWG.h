#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The cloth seller: three aunts in purple, red and orange gowns, one item
// each, counted in item order.
class AT_IssueTask_WZXB_TWG : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_WZXB_TWG>& f);

    // Texts 614 to 617.
    AT_IssueTask_WZXB_TWG();

    void OnCreate() override;

    std::vector<int> item;  // found per task item

protected:
    int& Counter(int k) override;

private:
    int missing_ = 0;
};
