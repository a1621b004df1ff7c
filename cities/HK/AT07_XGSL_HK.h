#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The fish balls (slot 7): twelve items in four kinds of three (items 0-2,
// 3-5, 6-8, 9-11); the giver's line names the four kinds, each with its
// red counter of three.
class AT07_XGSL_HK : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT07_XGSL_HK>& f);

    static constexpr int kFirstText = 3027;
    static constexpr int kLastText = 3030;

    AT07_XGSL_HK();

    // item[k]: the finds of kind k.
    std::array<int, 4> item{};

protected:
    int& Counter(int k) override { return item[static_cast<size_t>(k)]; }
};
