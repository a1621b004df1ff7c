#pragma once

// Xinjiang's shipped scene for the panels' tasks (slots 0 to 2), played by
// taps, with the task ends read from the log: a failed task closes, and a
// second end of an ended task is logged as ignored.

#include <string>
#include <string_view>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hyspanels {

class PanelsTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        LoadHYS();
        listener_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { logs_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        HYSSceneTest::TearDown();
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
    void RetryByAd() {
        ASSERT_TRUE(Again()->IsOpen());
        LoadRewardAd(0.2);
        StepFrames(2);
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
        StepSeconds(0.6);
    }
    void GiveUp() {
        ASSERT_TRUE(Again()->IsOpen());
        Again()->Z_BtnClick_CLoseWindow();
        StepSeconds(0.8);
    }

    std::vector<std::string> logs_;
    int listener_ = -1;
};

}  // namespace hyspanels
