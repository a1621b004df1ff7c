#include "level/tasks/AT_CountedRequestTask.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "tests/support/TestEngine.h"

namespace {

// A request whose counters live in a list.
class ListRequest : public AT_CountedRequestTask {
public:
    ListRequest(int fragments, std::vector<int> needed, std::vector<int> itemCounter)
        : AT_CountedRequestTask(10, 10 + fragments - 1, needed, std::move(itemCounter)),
          counts(needed.size(), 0) {}
    std::vector<int> counts;

protected:
    int& Counter(int k) override { return counts[static_cast<size_t>(k)]; }
};

std::string C(int n, int d) {
    return PXUtils::AddRichColor(std::to_string(n) + "/" + std::to_string(d), "8C1111");
}

class CountedRequestTest : public qvtest::EngineTest {};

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
        task->info = c.info;
        task->SetStr();
        for (int i : c.found) task->SetTaskInfo(i);
        EXPECT_EQ(task->triggerChatStr, StrCutLine(c.text));
        engine::Destroy(node);
    }
}

}  // namespace
