// The market's item lists: each giver's request names its goods with a red
// found/needed count, cut into lines of its own length; every item counts
// for its kind, and the last find completes the task.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/YCL/AT_IssueTask_HASD_YCL.h"
#include "cities/YCL/AT_IssueTask_LCY_YCL.h"
#include "cities/YCL/AT_IssueTask_TTQQ_YCL.h"
#include "cities/YCL/AT_issueTask_HAY_YCL.h"
#include "level/tasks/AT_CountedRequestTask.h"
#include "tests/cities/YCL/YCLMarketFixture.h"

namespace {

// Line breaks may fall inside a count, as in "0\n/3", so they are taken out before a request is
// searched. The string is passed by value and the caller's text keeps its breaks.
std::string WithoutBreaks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}

// The found part of each count of a request, in sentence order.
std::vector<int> FoundCounts(const std::string& text) {
    const std::string request = WithoutBreaks(text);
    std::vector<int> found;
    const std::string open = "<color=\"#8C1111\">";
    for (size_t at = request.find(open); at != std::string::npos; at = request.find(open, at + 1)) {
        const size_t digits = at + open.size();
        // The number runs from the end of the colour tag to the next slash. With the breaks gone,
        // a count drawn as 2/3 gives 2, and the slash of the closing tag lies further on, so it is
        // not the one found.
        found.push_back(std::stoi(request.substr(digits, request.find('/', digits) - digits)));
    }
    return found;
}

struct ListCase {
    const char* name;
    int slot;
    // Kinds are numbered from 0 in the order the sentence names them, because the tally by kind is
    // compared directly with the counts read from left to right. In the banquet, items 0 to 2 are
    // chairs, 3 and 4 tables, 5 to 7 stools.
    std::vector<int> kindOfItem;  // by item index
    std::string granted;          // the request as first shown
    // This is not the granted text with new digits, since breaks move when a 0 becomes a 1. The
    // jade request's first line holds six characters, the 0, then three more, which makes ten.
    // Once the count reads 1/1 neither digit counts, so a fourth character fits before the break.
    std::string done;             // with everything found
};

class YCLItemListTest : public yclmarket::MarketTest,
                        public ::testing::WithParamInterface<ListCase> {};

TEST_P(YCLItemListTest, EachItemCountsForItsKindInARequestCutToItsLineLength) {
    const ListCase& c = GetParam();
    auto* task = TaskOf<AT_CountedRequestTask>(c.slot);
    ASSERT_TRUE(task);
    // The loop below walks kindOfItem and taps an item for each index, so both lists must have the
    // same length.
    ASSERT_EQ(task->ATelements.size(), c.kindOfItem.size());
    Ask(c.slot);
    ASSERT_TRUE(task->isTaskTrigger);
    EXPECT_EQ(task->triggerChatStr, c.granted);
    EXPECT_EQ(task->GetNowChatStr(), c.granted) << "the bubble shows the request as cut";

    // The highest kind plus one gives the number of counts: {0, 0, 1, 1, 1, 2, 2} has highest kind
    // 2 and so three counts.
    const int kinds = *std::max_element(c.kindOfItem.begin(), c.kindOfItem.end()) + 1;
    std::vector<int> found(kinds, 0);
    for (size_t i = 0; i < c.kindOfItem.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        // Checked before every find, so a task that completes with an item still missing fails at
        // that item.
        EXPECT_FALSE(task->isTaskEnd);
        Find(c.slot, static_cast<int>(i));
        ++found[c.kindOfItem[i]];
        // The whole tally is compared, so a find credited to the wrong kind fails even when the
        // total is right. After the banquet's fourth item it must read {3, 1, 0}.
        EXPECT_EQ(FoundCounts(task->triggerChatStr), found);
        EXPECT_EQ(task->GetNowChatStr(), task->triggerChatStr);
        EXPECT_FALSE(BoxOn(Item(c.slot, static_cast<int>(i)))) << "found once";
    }
    EXPECT_TRUE(task->isTaskEnd) << "the last find completes";
    EXPECT_EQ(task->triggerChatStr, c.done);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(
    YCLMarket, YCLItemListTest,
    ::testing::Values(
        // Four goods, one each; the digit 1 of a count never counts.
        ListCase{"jade",
                 5,
                 {0, 1, 2, 3},
                 "我要买玉凉席<color=\"#8C1111\">0/1</color>、玉座\n垫<color=\"#8C1111\">0/"
                 "1</color>、玉枕<color=\"#8C1111\">0/1</color>、玉拖鞋\n<color=\"#8C1111\">0/"
                 "1</color>。",
                 "我要买玉凉席<color=\"#8C1111\">1/1</color>、玉座垫\n<color=\"#8C1111\">1/"
                 "1</color>、玉枕<color=\"#8C1111\">1/1</color>、玉拖鞋<color=\"#8C1111\">1/"
                 "1</color>。"},
        // The tenth counted character is a count's 0: the break splits it.
        ListCase{"stationery",
                 6,
                 {0, 1, 2},
                 "文房四宝，还差宣纸<color=\"#8C1111\">0\n/1</color>、毛笔<color=\"#8C1111\">0/"
                 "1</color>、黑墨<color=\"#8C1111\">0/1</color>三宝\n。",
                 "文房四宝，还差宣纸<color=\"#8C1111\">1/1</color>、\n毛笔<color=\"#8C1111\">1/"
                 "1</color>、黑墨<color=\"#8C1111\">1/1</color>三宝。"},
        // Lines of eight.
        ListCase{"banquet",
                 7,
                 {0, 0, 0, 1, 1, 2, 2, 2},
                 "家里做酒席需要，\n木椅<color=\"#8C1111\">0/3</color>、木桌<color=\"#8C1111\">0\n/"
                 "2</color>、木凳<color=\"#8C1111\">0/3</color>。",
                 "家里做酒席需要，\n木椅<color=\"#8C1111\">3/3</color>、木桌<color=\"#8C1111\">2\n/"
                 "2</color>、木凳<color=\"#8C1111\">3/3</color>。"},
        // The first piece breaks after its second 找.
        ListCase{"tools",
                 8,
                 {0, 0, 1, 1, 1, 2, 2},
                 "工具不见了能帮我找找\n吗？凿子<color=\"#8C1111\">0/2</color>、锤子<color=\"#"
                 "8C1111\">0\n/3</color>、钎子<color=\"#8C1111\">0/2</color>。",
                 "工具不见了能帮我找找\n吗？凿子<color=\"#8C1111\">2/2</color>、锤子<color=\"#"
                 "8C1111\">3\n/3</color>、钎子<color=\"#8C1111\">2/2</color>。"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

class YCLJadeListTest : public yclmarket::MarketTest {};

TEST_F(YCLJadeListTest, APlayerTakesTheSouvenirAfterTheFourGoods) {
    auto* task = TaskOf<AT_issueTask_HAY_YCL>(5);
    ASSERT_TRUE(task);
    EXPECT_FALSE(BoxOn(Item(5, 0))) << "nothing to find before the giver asks";
    Ask(5);
    // The goods are found out of their list order, so completion must depend on all four being
    // there and not on which came last.
    for (int i : {3, 1, 0, 2}) Find(5, i);
    EXPECT_EQ(task->item, (std::vector<int>{1, 1, 1, 1}));
    ASSERT_TRUE(task->isTaskEnd);
    // Completing the task does not yet hand over the souvenir; the slot counts as taken only after
    // the reward step.
    EXPECT_FALSE(Taken(5));
    TakeReward(5, 1.5);
    EXPECT_TRUE(Taken(5));
}

}  // namespace
