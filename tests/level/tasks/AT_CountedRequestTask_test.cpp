/*
 * Checks requests whose text weaves counters between fragments, such as "chisels 1/2", and
 * rewrites itself as items are found. Small subclasses supply the fragment ids, the amounts
 * needed, the item-to-counter map and the storage of the counters. One group of tests calls SetStr
 * and SetTaskInfo directly on a bare node; the other taps a giver and an item in a loaded scene
 * and reads the bubble. Both compare with text cut by StrCutLine, so line breaks are part of the
 * result.
 */
#include "level/tasks/AT_CountedRequestTask.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/level/tasks/OneGiverFixture.h"
#include "tests/support/TestEngine.h"

// Two chisels asked for; the members differ in their line and offset.
class CountedRequest_Eight : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<CountedRequest_Eight>& f) {
        f.Base<AT_CountedRequestTask>();
    }
    // The ids 600 to 601 are an inclusive range of two fragments. One counter needs 2, and both
    // items map to it, so finding either one raises the same number.
    CountedRequest_Eight()
        : AT_CountedRequestTask(600, 601, {2}, {0, 0}, {"工具不见了能帮我找找吗？凿子", "。"}) {}
    int zaozi = 0;

protected:
    // There is a single counter, so the index is ignored. It is returned by reference because the
    // base class raises it in place.
    int& Counter(int) override { return zaozi; }
};

class CountedRequest_TenOwnOffset : public CountedRequest_Eight {
public:
    static void Describe(engine::Fields<CountedRequest_TenOwnOffset>& f) {
        f.Base<CountedRequest_Eight>();
    }

protected:
    int LineLength() const override { return 10; }
    ChatOffset TriggerChatOffset() const override { return chatOffset; }
};

QV_COMPONENT(CountedRequest_Eight);
QV_COMPONENT(CountedRequest_TenOwnOffset);

namespace {

// A request whose counters live in a list.
class ListRequest : public AT_CountedRequestTask {
public:
    // The last id is inclusive, so 3 fragments give 10 to 12. The list needed is copied to the
    // base and not moved, because counts takes its size from it after the base is built;
    // itemCounter is not read again and can be moved.
    ListRequest(int fragments, std::vector<int> needed, std::vector<int> itemCounter)
        : AT_CountedRequestTask(10, 10 + fragments - 1, needed, std::move(itemCounter)),
          counts(needed.size(), 0) {}
    std::vector<int> counts;

protected:
    int& Counter(int k) override { return counts[static_cast<size_t>(k)]; }
};

// Builds the coloured "found/needed" piece as the task is expected to write it, so C(1, 2) stands
// for "1/2" in that colour.
std::string C(int n, int d) {
    return PXUtils::AddRichColor(std::to_string(n) + "/" + std::to_string(d), "8C1111");
}

class CountedRequestTest : public qvtest::EngineTest {};

// In the out-of-order case the map {1, 1, 0, 0, 2} sends items 2 and 3 to counter 0, hence 2/2
// after "甲" and 0/2 elsewhere. In the unmapped case item 1 maps to -1, while 7 and -1 lie outside
// the map, and none of them may raise or touch a counter.
TEST_F(CountedRequestTest, FragmentsAndCountersAlternateAndEachItemRaisesItsOwnCounter) {
    struct Case {
        const char* what;
        int fragments;
        std::vector<std::string> info;
        std::vector<int> needed;
        std::vector<int> itemCounter;
        std::vector<int> found;
        std::string text;  // before the line cutting
    };
    const std::vector<Case> cases = {
        {"a closing fragment",
         3,
         {"要甲", "、乙", "。"},
         {1, 1},
         {0, 1},
         {1},
         "要甲" + C(0, 1) + "、乙" + C(1, 1) + "。"},
        {"a counter last",
         2,
         {"要甲", "、乙"},
         {1, 1},
         {0, 1},
         {0, 1},
         "要甲" + C(1, 1) + "、乙" + C(1, 1)},
        {"items mapped out of order, two per counter",
         4,
         {"甲", "乙", "丙", "。"},
         {2, 2, 2},
         {1, 1, 0, 0, 2},
         {2, 3},
         "甲" + C(2, 2) + "乙" + C(0, 2) + "丙" + C(0, 2) + "。"},
        {"unmapped items count nothing",
         2,
         {"甲", "乙"},
         {1, 1},
         {0, -1},
         {1, 7, -1},
         "甲" + C(0, 1) + "乙" + C(0, 1)},
        {"a missing fragment reads as empty",
         2,
         {"甲"},
         {1, 1},
         {0, 1},
         {1},
         "甲" + C(0, 1) + C(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::Node::Create("Task");
        auto* task = node->AddComponent<ListRequest>(c.fragments, c.needed, c.itemCounter);
        // The fragments have to be in place before SetStr builds the text, and the finds come
        // after it because they rewrite that text.
        task->info = c.info;
        task->SetStr();
        for (int i : c.found) task->SetTaskInfo(i);
        EXPECT_EQ(task->triggerChatStr, StrCutLine(c.text));
        engine::Destroy(node);
    }
}

}  // namespace

namespace {

class CountedRequestGiverTest : public onegiver::OneGiverTest {};

TEST_F(CountedRequestGiverTest, AMemberChoosesItsLineLengthAndBubbleOffset) {
    struct Case {
        const char* type;
        int length;
        ChatOffset offset;
    };
    const std::vector<Case> cases = {
        {"CountedRequest_Eight", 8, ChatOffset::mid},
        {"CountedRequest_TenOwnOffset", 10, ChatOffset::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Both types receive chatOffset 1 from the scene, but only the second returns it from
        // TriggerChatOffset, so the first must stay at mid.
        Load(onegiver::GiverTask(c.type, "AT_TaskItem", {"", ""},
                                 qvtest::scene::Members({{"chatOffset", 1}})));
        Tap(giver_);
        ATTriggerChatModel* bubble = task_->chatModel.Get();
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->chatOffset, c.offset);
        const std::string text =
            StrCutLine("工具不见了能帮我找找吗？凿子" + C(0, 2) + "。", c.length);
        // The text is cut at the member's own length. A second cut by the bubble at another length
        // would move the line breaks.
        EXPECT_EQ(task_->triggerChatStr, text);
        EXPECT_EQ(task_->GetNowChatStr(), text) << "the bubble does not cut it again";
        StepSeconds(3);
        Tap(Item(0));
        EXPECT_EQ(task_->GetNowChatStr(),
                  StrCutLine("工具不见了能帮我找找吗？凿子" + C(1, 2) + "。", c.length));
    }
}

}  // namespace
