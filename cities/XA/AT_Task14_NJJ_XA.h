#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The four ingredients (slot 14), one of each (items 0 to 3), each with its
// own count after its name in the request (texts 2818 to 2821), lines of
// eight.
class AT_Task14_NJJ_XA : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_Task14_NJJ_XA>& f);

    AT_Task14_NJJ_XA();

    std::array<int, 4> item{};

protected:
    int& Counter(int k) override { return item[static_cast<size_t>(k)]; }
};
