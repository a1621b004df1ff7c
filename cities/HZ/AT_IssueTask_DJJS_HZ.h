#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The props for the play: a snake (item 0), a monk's hat (1), a white veil
// (2) and a golden bowl (3 and up), one each; the bubble names the hat
// first and the snake third. Lines of eight.
class AT_IssueTask_DJJS_HZ : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_DJJS_HZ>& f);

    // Texts 1800 to 1804.
    AT_IssueTask_DJJS_HZ();

    // The bubble's counts, in its order, by count_ele entry.
    static constexpr std::array<int, 4> kShown = {1, 2, 0, 3};

    std::array<int, 4> count_ele{};

protected:
    int& Counter(int k) override;
    int CounterOfItem(int itemIndex) const override;
};
