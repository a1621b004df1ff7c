#pragma once

#include <array>

#include "level/tasks/AT_CountedRequestTask.h"

// The sachet giver: three kinds of material, one item each, counted in the
// request so the player sees which kinds are still missing.
class AT_IssueTask_QYXB_DH : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_QYXB_DH>& f);

    // Texts 0 to 3; item k is the k-th kind.
    AT_IssueTask_QYXB_DH() : AT_CountedRequestTask(0, 3, {1, 1, 1}, {0, 1, 2}) {}

    std::array<int, 3> count_ele{0, 0, 0};  // found per kind, this visit

protected:
    int& Counter(int k) override { return count_ele[static_cast<size_t>(k)]; }
};
