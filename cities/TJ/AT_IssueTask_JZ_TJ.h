#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The paper-cutting lesson: four scissors (items 0 to 3) and four sheets of
// red paper (items 4 to 7), each kind counted in the request itself.
class AT_IssueTask_JZ_TJ : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JZ_TJ>& f);

    static constexpr int kFirstText = 2018;  // 2018, 2019: the two parts of the request

    AT_IssueTask_JZ_TJ();

    std::vector<int> count_ele{0, 0};  // finds of each kind this visit

protected:
    int& Counter(int k) override { return count_ele[k]; }
};
