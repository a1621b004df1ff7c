// The instrument list: two of each of three instruments, the request cut
// into lines of twelve counted characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HYS/AT_IssueTask_SMYP_HYS.h"
#include "tests/cities/HYS/HYSBazaarFixture.h"

namespace {

using T = AT_IssueTask_SMYP_HYS;

struct ListCase {
    const char* name;
    // Item indices tapped in this order after the request; an empty list checks the text as
    // granted.
    std::vector<int> finds;
    // Finds expected for each instrument, out of a pair.
    int rewapu, kalongqin, dapu;
    std::string text;
};

class InstrumentListTest : public hysbazaar::BazaarTest,
                           public ::testing::WithParamInterface<ListCase> {};

TEST_P(InstrumentListTest, EachInstrumentCountsItsPairAndTheLinesHoldTwelve) {
    const ListCase& c = GetParam();
    T* task = TaskOf<T>(4);
    ASSERT_TRUE(task);
    Ask(4);
    for (int i : c.finds) Find(4, i);
    EXPECT_EQ(task->rewapu, c.rewapu);
    EXPECT_EQ(task->kalongqin, c.kalongqin);
    EXPECT_EQ(task->dapu, c.dapu);
    EXPECT_EQ(task->triggerChatStr, c.text);
    // Two of each of three instruments make six finds; with fewer the task must stay open.
    EXPECT_EQ(task->isTaskEnd, c.finds.size() == 6);
}

// The whole text is compared because its breaks move with the counts: at 0/2 and 2/2 the second
// line ends before 达甫, but with 1/2 for the first two instruments 达甫 still fits and its count goes
// to the third line. Items 1 and 3 belong to different instruments, and the last case taps from 5
// down to 0, against the index order.
INSTANTIATE_TEST_SUITE_P(
    Texts, InstrumentListTest,
    ::testing::Values(
        ListCase{"granted",
                 {},
                 0,
                 0,
                 0,
                 "我的乐器丢了帮我找找吧！\n热瓦普<color=\"#8C1111\">0/2</color>、卡龙琴<color=\"#"
                 "8C1111\">0/2</color>、\n达甫<color=\"#8C1111\">0/2</color>。"},
        ListCase{"oneEachOfTwo",
                 {1, 3},
                 1,
                 1,
                 0,
                 "我的乐器丢了帮我找找吧！\n热瓦普<color=\"#8C1111\">1/2</color>、卡龙琴<color=\"#"
                 "8C1111\">1/2</color>、达甫\n<color=\"#8C1111\">0/2</color>。"},
        ListCase{"everything",
                 {5, 4, 3, 2, 1, 0},
                 2,
                 2,
                 2,
                 "我的乐器丢了帮我找找吧！\n热瓦普<color=\"#8C1111\">2/2</color>、卡龙琴<color=\"#"
                 "8C1111\">2/2</color>、\n达甫<color=\"#8C1111\">2/2</color>。"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

}  // namespace
