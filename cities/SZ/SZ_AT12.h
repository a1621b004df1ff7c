#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// Twenty-four items in three groups (items 0-6, 7-12, 13-23): exactly one
// pick in the first group and one in the third, none in the second. A pick
// that breaks this fails the task once its pop-up is closed; the task
// completes on the pick after which every group has an even number of items
// left.
class SZ_AT12 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT12>& f);

    static constexpr int kGroup1 = 7, kGroup2 = 6, kGroup3 = 11;
    static constexpr int kItems = kGroup1 + kGroup2 + kGroup3;

    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;

    template <size_t N>
    static int GetCountInArr(const std::array<bool, N>& bools) {
        int n = 0;
        for (bool b : bools) n += b ? 0 : 1;
        return n;
    }
    bool GetIsMeetConditions() const;

private:
    // Marks item `i` in its group; true when that pick breaks the rule.
    bool MarkPick(int i);

    std::array<bool, kGroup1> _plan1{};
    std::array<bool, kGroup2> _plan2{};
    std::array<bool, kGroup3> _plan3{};
    // A breaking pick's pop-up is open: later picks count nothing.
    bool failing_ = false;
};
