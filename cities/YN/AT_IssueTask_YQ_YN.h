#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The banquet's ingredients: eleven items of five kinds (pork: items 9 and
// above; fish 7, 8; chicken 2, 3; duck 4, 5, 6; yellow glutinous rice 0, 1),
// the request naming each kind with its red count (texts 2417 to 2421), cut
// into lines of eleven and rebuilt after every find.
class AT_IssueTask_YQ_YN : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YQ_YN>& f);

    static constexpr int kFirstText = 2417;
    static constexpr int kLastText = 2421;
    static constexpr int kKinds = 5;
    // Items from here on are pork (kind 0).
    static constexpr int kFirstPork = 9;

    AT_IssueTask_YQ_YN();

    // count_ele[k]: the finds of kind k.
    std::array<int, kKinds> count_ele{};

protected:
    int& Counter(int k) override { return count_ele[static_cast<size_t>(k)]; }
    int CounterOfItem(int itemIndex) const override;
    int LineLength() const override { return 11; }
};
