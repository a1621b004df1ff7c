// Suzhou's counting tasks played by taps: the double count, the three groups
// and the halves, each a table of find orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SZ/SZ_AT10.h"
#include "cities/SZ/SZ_AT12.h"
#include "cities/SZ/SZ_AT13.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

// One row of find orders. With completes and fails both false, the task must still be running
// after the last item.
struct Order {
    const char* what;
    int slot;
    std::vector<int> items;
    std::string start;                // the count text at the grant ("": none checked)
    // In slot 10 item 0 adds 2 and the others 1, so four items reach 5/5. In slot 13 items 1 and 2
    // are halves worth 0.5 each: finding 2, 1, 0 reads 0.5, 1 and 2.
    std::vector<std::string> counts;  // the count text after each find
    bool completes;
    bool fails = false;
};

class SZCountingTest : public szscene::SZSceneTest, public ::testing::WithParamInterface<Order> {};

TEST_P(SZCountingTest, CountsAndEndsAsTheRuleSays) {
    const Order& o = GetParam();
    Visit();
    auto* task = Get<AT_IssueTask>(TaskPath(o.slot));
    ASSERT_TRUE(task);
    Ask(o.slot, 0.5);
    ASSERT_TRUE(task->isTaskTrigger);
    // An empty start skips this check, as in the rows of slot 12, which has no count text to
    // compare.
    if (!o.start.empty()) EXPECT_EQ(task->GetTaskCountInfo(false), o.start) << o.what;
    for (size_t k = 0; k < o.items.size(); ++k) {
        ASSERT_TRUE(TapOn(Item(o.slot, o.items[k]))) << o.what << " item " << o.items[k];
        StepSeconds(0.3);
        // counts may be shorter than items; finds beyond its end are not checked for text.
        if (k < o.counts.size()) {
            EXPECT_EQ(task->GetTaskCountInfo(false), o.counts[k]) << o.what << " after " << k;
            // The giver's bubble only has to contain the count, as other words may stand around
            // it.
            EXPECT_NE(task->GetChatStr().find(o.counts[k]), std::string::npos) << o.what;
        }
        // No order may end the task early, so in a failing row it is the last item that fails it.
        if (k + 1 < o.items.size()) EXPECT_FALSE(task->isTaskEnd) << o.what << " after " << k;
    }
    if (o.fails) {
        // The failure window is closed without a retry, so the task stays ended and no further
        // window may open.
        CloseFailure(2, kNoRetry, 0.5);
        EXPECT_FALSE(Again()->IsOpen()) << o.what;
    }
    StepSeconds(0.5);
    // A failed task is ended as well; the failure report on its own separates it from a completed
    // one.
    EXPECT_EQ(task->isTaskEnd, o.completes || o.fails) << o.what;
    EXPECT_EQ(FailReported(o.slot), o.fails) << o.what;
}

// Slot 13's count reads the same in the bar and the bubble; slot 12 reports
// no count.
INSTANTIATE_TEST_SUITE_P(
    Orders, SZCountingTest,
    ::testing::Values(
        Order{"item 0 counts twice", 10, {0, 1, 2, 3}, "0/5", {"2/5", "3/5", "4/5", "5/5"}, true},
        Order{"the others alone", 10, {1, 2, 3}, "0/5", {"1/5", "2/5", "3/5"}, false},
        Order{"a cup and a loquat", 12, {3, 15}, "", {}, true},
        Order{"a loquat and a cup", 12, {20, 0}, "", {}, true},
        Order{"two cups", 12, {3, 4}, "", {}, false, true},
        Order{"a vase", 12, {8}, "", {}, false, true},
        Order{"two loquats", 12, {13, 14}, "", {}, false, true},
        Order{"the halves in order",
              13,
              {0, 1, 2, 3, 4, 5},
              "0/5",
              {"1/5", "1.5/5", "2/5", "3/5", "4/5", "5/5"},
              true},
        Order{"the second half first", 13, {2, 1, 0}, "0/5", {"0.5/5", "1/5", "2/5"}, false}),
    [](const ::testing::TestParamInfo<Order>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so the
        // wording in what cannot serve. Slot and index do: the first row becomes Slot10_0.
        std::string name = std::string("Slot") + std::to_string(info.param.slot) + "_" +
                           std::to_string(info.index);
        return name;
    });

}  // namespace
