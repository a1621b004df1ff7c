#include "guide/NewGuideMgr.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "tests/support/TestEngine.h"

namespace {

class NewGuideMgrTest : public qvtest::EngineTest {
protected:
    void TearDown() override { NewGuideMgr::SetStepListener({}); }
    NewGuideMgr* Make() {
        auto* g = engine::Node::Create("NewGuideMgr")->AddComponent<NewGuideMgr>();
        StepFrames(1);
        return g;
    }
};

TEST_F(NewGuideMgrTest, TheFirstManagerStaysAndALaterOneGoes) {
    NewGuideMgr* first = Make();
    EXPECT_EQ(NewGuideMgr::Instance(), first);
    engine::Handle<NewGuideMgr> second(
        engine::Node::Create("NewGuideMgr")->AddComponent<NewGuideMgr>());
    StepFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(NewGuideMgr::Instance(), first);
}

TEST_F(NewGuideMgrTest, ANavRunsItsStepsAndItsLastEndAction) {
    NewGuideMgr* g = Make();
    std::vector<std::pair<int, int>> steps;
    NewGuideMgr::SetStepListener([&](int nav, int step) { steps.emplace_back(nav, step); });
    int ends = 0;
    g->StartGuide(10, [&] { ++ends; });
    EXPECT_TRUE(log_.Contains("nav is null")) << "no guide data yet";
    EXPECT_EQ(g->RunningNav(), -1);
    g->BeginStep(1);
    EXPECT_TRUE(steps.empty());

    g->AddNav(10);
    g->StartGuide(10, [&] { ends += 10; });  // replaces the stored action
    EXPECT_TRUE(log_.Contains("log>>>>>>>>>>>>>>>>>>:10"));
    g->BeginStep(1);
    g->BeginStep(8);
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{10, 1}, {10, 8}}));
    g->CompleteNav();
    g->CompleteNav();
    EXPECT_EQ(ends, 10);
    EXPECT_EQ(g->RunningNav(), -1);
}

}  // namespace
