#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The paper's raw materials (slot 10): ten items, six of rice straw
// (items 0-5) and four of wingceltis bark (6-9); the giver's line counts
// each kind in its own colour.
class AT_IssueTask_XZZZZ_AH : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XZZZZ_AH>& f);

    static constexpr int kFirstText = 3332;
    static constexpr int kLastText = 3334;

    AT_IssueTask_XZZZZ_AH();

    std::array<int, 2> count_ele{};

protected:
    int& Counter(int k) override { return count_ele[static_cast<size_t>(k)]; }
};
