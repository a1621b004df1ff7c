// Hangzhou's find tasks by their rules: the two four-kind requests count in
// their bubbles' orders, and the pop-up waves draw as the game does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/HZ/AT_IssueTask_DJJS_HZ.h"
#include "cities/HZ/AT_IssueTask_LFTMX_HZ.h"
#include "cities/HZ/AT_IssueTask_WNZL_HZ.h"
#include "engine/random/RandomGenerator.h"

namespace {

// The counts of the request text, in its order ("0/1" ...); a line break
// may fall inside a count.
std::vector<std::string> Counts(std::string text) {
    std::erase(text, '\n');
    std::vector<std::string> out;
    // Each slash with a digit on both sides gives the three characters around it, so counts have
    // one digit a side: "10/1" would come out as "0/1". The two bounds tests stand before the
    // character reads and keep a slash at either end of the text from reading outside it.
    for (size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1))
        if (at > 0 && at + 1 < text.size() && text[at - 1] >= '0' && text[at - 1] <= '9' &&
            text[at + 1] >= '0' && text[at + 1] <= '9')
            out.push_back(text.substr(at - 1, 3));
    return out;
}

TEST(HZItemLists, EachFindRaisesTheCountItsBubbleShowsForItsKind) {
    struct Case {
        const char* what;
        std::vector<int> found;
        std::vector<std::string> props, ingredients;
    };
    // One find has two expected rows because the bubbles list the kinds in different orders: item
    // 1 comes first among the props but second among the ingredients.
    const std::vector<Case> cases = {
        {"nothing", {}, {"0/1", "0/1", "0/1", "0/1"}, {"0/1", "0/1", "0/1", "0/1"}},
        {"item 1", {1}, {"1/1", "0/1", "0/1", "0/1"}, {"0/1", "1/1", "0/1", "0/1"}},
        {"item 0", {0}, {"0/1", "0/1", "1/1", "0/1"}, {"1/1", "0/1", "0/1", "0/1"}},
        {"item 2", {2}, {"0/1", "1/1", "0/1", "0/1"}, {"0/1", "0/1", "0/1", "1/1"}},
        {"item 3", {3}, {"0/1", "0/1", "0/1", "1/1"}, {"0/1", "0/1", "1/1", "0/1"}},
    };
    for (const Case& c : cases) {
        // Both tasks are new for each case, so no count carries over from the case before.
        AT_IssueTask_DJJS_HZ props;
        AT_IssueTask_WNZL_HZ fish;
        for (int i : c.found) {
            props.SetTaskInfo(i);
            fish.SetTaskInfo(i);
        }
        props.SetStr();
        fish.SetStr();
        EXPECT_EQ(Counts(props.triggerChatStr), c.props) << c.what;
        EXPECT_EQ(Counts(fish.triggerChatStr), c.ingredients) << c.what;
    }
}

TEST(HZPopUps, AWaveShowsThreeOnlyWhenMoreThanTwoCanPop) {
    // Three needs both more than two that can pop and a draw of 1: with eight to choose from, a
    // draw of 0 still gives two.
    EXPECT_EQ(AT_IssueTask_LFTMX_HZ::WaveSize(8, 1), 3);
    EXPECT_EQ(AT_IssueTask_LFTMX_HZ::WaveSize(8, 0), 2);
    EXPECT_EQ(AT_IssueTask_LFTMX_HZ::WaveSize(3, 1), 3) << "the last item and both traps";
    EXPECT_EQ(AT_IssueTask_LFTMX_HZ::WaveSize(2, 1), 2);
}

TEST(HZPopUps, TheShuffleKeepsEveryEntry) {
    engine::RandomGenerator rng;
    rng.Seed(7);
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    // One shuffle may by chance return the order it was given, so movement is asked of the twenty
    // rounds together, while the entries are checked after each.
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        AT_IssueTask_LFTMX_HZ::Shuffle(list, rng);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        moved = moved || list != sorted;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
