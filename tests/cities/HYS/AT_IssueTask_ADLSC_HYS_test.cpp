// The fruit list: each fruit's own count in the request, cut into lines of
// eight counted characters, and the eleventh find completing the task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HYS/AT_IssueTask_ADLSC_HYS.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/HYS/HYSBazaarFixture.h"

namespace {

using T = AT_IssueTask_ADLSC_HYS;

struct ListCase {
    const char* name;
    // Item numbers in the order they are found: 0 and 1 are pomegranates, 2 to 4 grapes, 5 the
    // walnut, 6 and 7 pears, 8 to 10 figs.
    std::vector<int> finds;
    // The whole request, with colour tags and line breaks, so a break that shifts by one character
    // fails the case.
    std::string text;
};

class FruitListTest : public hysbazaar::BazaarTest,
                      public ::testing::WithParamInterface<ListCase> {};

TEST_P(FruitListTest, TheRequestCountsEachFruitAndBreaksEveryEightCountedCharacters) {
    const ListCase& c = GetParam();
    T* task = TaskOf<T>(3);
    ASSERT_TRUE(task);
    Ask(3);
    ASSERT_TRUE(task->isTaskTrigger);
    // The finds come after the request, and the text is compared once, after the last of them. An
    // empty list therefore checks the text as first granted.
    for (int i : c.finds) Find(3, i);
    EXPECT_EQ(task->triggerChatStr, c.text);
}

// The last case finds the items backwards, yet the fruits keep their places in the text: the
// wording depends on the counts and not on the order of finding.
INSTANTIATE_TEST_SUITE_P(
    Texts, FruitListTest,
    ::testing::Values(
        ListCase{
            "granted",
            {},
            "有朋友来了，要买\n石榴<color=\"#8C1111\">0/2</color>、青葡萄\n<color=\"#8C1111\">0/3</"
            "color>、核桃<color=\"#8C1111\">0/1</color>、梨\n<color=\"#8C1111\">0/2</"
            "color>、无花果<color=\"#8C1111\">0/3\n</color>。"},
        // The 1 of 1/2 does not count, so the breaks move on past the digits.
        ListCase{
            "onePomegranate",
            {0},
            "有朋友来了，要买\n石榴<color=\"#8C1111\">1/2</color>、青葡萄<color=\"#8C1111\">0\n/"
            "3</color>、核桃<color=\"#8C1111\">0/1</color>、梨<color=\"#8C1111\">0\n/2</"
            "color>、无花果<color=\"#8C1111\">0/3</color>。"},
        ListCase{
            "everything",
            {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
            "有朋友来了，要买\n石榴<color=\"#8C1111\">2/2</color>、青葡萄\n<color=\"#8C1111\">3/3</"
            "color>、核桃<color=\"#8C1111\">1/1</color>、梨<color=\"#8C1111\">2\n/2</"
            "color>、无花果<color=\"#8C1111\">3/3</color>。"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

class FruitTasksTest : public hysbazaar::BazaarTest {};

TEST_F(FruitTasksTest, EachItemRaisesItsOwnFruitAndTheEleventhCompletes) {
    T* task = TaskOf<T>(3);
    ASSERT_TRUE(task);
    Ask(3);
    ASSERT_TRUE(task->chatModel.Get());
    EXPECT_EQ(task->chatModel.Get()->chatOffset, ChatOffset::left)
        << "the list's bubble points left";
    struct Step {
        int item;
        // A pointer to member lets each row name the counter that its item must raise, so one loop
        // serves all five fruits.
        int T::*counter;
        int after;
    };
    const std::vector<Step> steps = {
        {0, &T::shiliu, 1},   {1, &T::shiliu, 2},   {2, &T::putao, 1},    {3, &T::putao, 2},
        {4, &T::putao, 3},    {5, &T::hetao, 1},    {6, &T::li, 1},       {7, &T::li, 2},
        {8, &T::wuhuaguo, 1}, {9, &T::wuhuaguo, 2}, {10, &T::wuhuaguo, 3}};
    for (const Step& s : steps) {
        // Checked before each find, so the end can come only with the last of them.
        EXPECT_FALSE(task->isTaskEnd) << "item " << s.item;
        Find(3, s.item);
        EXPECT_EQ(task->*s.counter, s.after) << "item " << s.item;
        // A found item loses its touch box and cannot be counted a second time by a tap.
        EXPECT_FALSE(BoxOn(Item(3, s.item)));
    }
    // 2 pomegranates, 3 grapes, 1 walnut, 2 pears and 3 figs make 11.
    EXPECT_EQ(task->nowCount, 11);
    EXPECT_TRUE(task->isTaskEnd);
}

}  // namespace
