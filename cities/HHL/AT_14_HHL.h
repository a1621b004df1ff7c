#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The mallets and sticks (slot 14): items 0-5 are the six mallets, 6-7 the
// two sticks; the giver's line counts each kind in red.
class AT_14_HHL : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_14_HHL>& f);

    static constexpr int kFirstText = 3103;
    static constexpr int kLastText = 3105;

    AT_14_HHL();

    // item[0]: mallets found, item[1]: sticks found.
    std::array<int, 2> item{};

protected:
    int& Counter(int k) override { return item[static_cast<size_t>(k)]; }
};
