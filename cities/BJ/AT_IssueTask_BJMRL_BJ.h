#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The chef's list: four dishes, one of each, each with its n/1 counter in
// the request, which is cut into lines of eight counted characters. The
// request names item 1 first, then items 0, 3 and 2.
class AT_IssueTask_BJMRL_BJ : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BJMRL_BJ>& f);

    static constexpr int kFirstText = 700;
    static constexpr int kLastText = 704;

    AT_IssueTask_BJMRL_BJ();

    // count_ele[i]: the finds of item i (0 or 1).
    std::array<int, 4> count_ele{};

protected:
    int& Counter(int k) override;
};
