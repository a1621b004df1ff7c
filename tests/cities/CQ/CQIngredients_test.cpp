// The ingredients' request: the two kinds' counts after their names, each
// raised only by its own items, cut into lines of eleven counted characters.
#include <gtest/gtest.h>

#include <string>

#include "cities/CQ/AT_IssueTask_LJXZ_CQ.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

class CQIngredients : public cqscene::CQSceneTest {
protected:
    // Builds the expected text from the same pieces as the game. Request(1, 2) gives the first
    // name with a coloured 1/8 and the second with a coloured 2/6, then cuts the result at eleven.
    std::string Request(int tripe, int intestines) {
        return StrCutLine(
            Text(2626) + PXUtils::AddRichColor(std::to_string(tripe) + "/8", "8C1111") +
                Text(2627) + PXUtils::AddRichColor(std::to_string(intestines) + "/6", "8C1111"),
            11);
    }
};

TEST_F(CQIngredients, EachFindRaisesItsOwnKindsCountInTheRequest) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_LJXZ_CQ>(8);
    ASSERT_TRUE(task);
    Ask(8, 0.5);
    EXPECT_EQ(task->triggerChatStr, Request(0, 0));
    EXPECT_NE(task->triggerChatStr.find('\n'), std::string::npos) << "cut into lines";
    struct Find {
        int item, tripe, intestines;
    };
    // The numbers are running totals, not steps: item 9 raises the second kind to 1, item 0 the
    // first to 1 and item 13 the second to 2.
    for (const Find& f : {Find{9, 0, 1}, Find{0, 1, 1}, Find{13, 1, 2}}) {
        ASSERT_TRUE(TapOn(Item(8, f.item))) << f.item;
        EXPECT_EQ(task->triggerChatStr, Request(f.tripe, f.intestines)) << f.item;
    }
    // Three of the fourteen were found above, so their taps may fail and the results are ignored.
    // The totals must still be 8 + 6 = 14.
    for (int i = 0; i < 14; ++i) TapOn(Item(8, i));
    EXPECT_EQ(task->count_ele, (std::array<int, 2>{8, 6}));
    EXPECT_TRUE(task->isTaskEnd);
}

}  // namespace
