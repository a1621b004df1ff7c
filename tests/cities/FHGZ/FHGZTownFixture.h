#pragma once

// Fenghuang old town's shipped scene for the town's tasks (slots 0, 1, 3 and
// 4), played by taps, with the task ends read from the log.

#include <string>
#include <string_view>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/FHGZ/FHGZSceneFixture.h"

namespace fhgztowntest {

class TownTest : public fhgzscene::FHGZSceneTest {
protected:
    void SetUp() override {
        FHGZSceneTest::SetUp();
        Finished({});
        LoadFHGZ(Seed());
        listener_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { logs_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        FHGZSceneTest::TearDown();
    }
    virtual uint64_t Seed() const { return 1; }

    // The giver bubble's text as shown, without its line breaks.
    static std::string Said(const AT_IssueTask* task) {
        ATTriggerChatModel* bubble = task ? task->chatModel.Get() : nullptr;
        std::string s = bubble ? bubble->GetChatStr() : std::string();
        std::erase(s, '\n');
        return s;
    }
    static bool Says(const AT_IssueTask* task, int textID) {
        return Said(task).find(Text(textID)) != std::string::npos;
    }
    // The giver takes taps again (its bubble has shown).
    bool WaitChat(const AT_IssueTask* task) {
        return StepUntil([task] { return !task->isChatAni; }, 5);
    }
    int Logged(std::string_view prefix) const {
        int n = 0;
        for (const std::string& l : logs_) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The task ended once, by the way `won` says.
    void ExpectEndedOnce(const ATTask* task, bool won) {
        ASSERT_TRUE(task);
        EXPECT_TRUE(task->isTaskEnd);
        EXPECT_EQ(Logged("任务关闭"), won ? 0 : 1);
        EXPECT_EQ(Logged("任务已结束，忽略"), 0) << "the task ended twice";
    }

    std::vector<std::string> logs_;
    int listener_ = -1;
};

}  // namespace fhgztowntest
