#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The poster numbers and chest code (slot 5), a task without a giver: at
// each load the poster gets one prime of 11..43, one of 47..97 and four
// distinct composites, shuffled; the poster element opens panel 5, the chest
// element panel 6, whose code is the two primes in the poster's order.
class AT_5_HHL : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_5_HHL>& f);

    static constexpr int kPosterGameID = 5;
    static constexpr int kChestGameID = 6;

    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void RandomNum();

    engine::Handle<engine::Node> xz_GB;
    engine::Handle<engine::Node> xz_DK;
    engine::Handle<::ElementContent> ele_GG;
    engine::Handle<::ElementContent> ele_XZ;
    engine::Handle<engine::Node> showPos;
    std::vector<int> showNums;
    std::array<int, 21> prime{11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47,
                              53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
    int rightNumL = 0;  // the prime that stands first on the poster
    int rightNumR = 0;
};
