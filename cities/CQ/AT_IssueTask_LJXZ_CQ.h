#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The hotpot ingredients: eight of the first kind (items 0 to 7) and six of
// the second (items 8 to 13), each kind's count after its name in the
// request (texts 2626 and 2627), lines of eleven.
class AT_IssueTask_LJXZ_CQ : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LJXZ_CQ>& f);

    AT_IssueTask_LJXZ_CQ();

    std::array<int, 2> count_ele{};

protected:
    int& Counter(int k) override { return count_ele[static_cast<size_t>(k)]; }
    int LineLength() const override { return 11; }
};
