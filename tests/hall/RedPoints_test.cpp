// The red dots: one node per class in the registry, a shown node lighting
// its parent, and the daily-task reports refreshing them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "hall/tasks/TaskRedPointService.h"
#include "level/windows/RedPointControl.h"
#include "level/windows/RedPointServiceBase.h"
#include "platform/TaskProxy.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

// Answers what the test says, counting the questions.
class Answering : public RedPointServiceBase {
public:
    bool CheckPoint() override {
        ++checks;
        if (fails) throw std::runtime_error("broken");
        return answer;
    }
    bool answer = false;
    bool fails = false;
    int checks = 0;
};
class Second : public Answering {};
class Third : public Answering {};

class RedPointsTest : public platformtest::PlatformTest {
protected:
    // A node on "<name>" with its dot, the dot shown or hidden first.
    template <class T>
    T* Node(const char* name, bool withDot = true, bool dotShown = false) {
        engine::Node* n = engine::Node::Create(name);
        T* node = n->AddComponent<T>();
        if (withDot) {
            engine::Node* dot = engine::Node::Create("dot", n);
            node->_redPoint = dot->AddComponent<engine::Image>();
            dot->SetActive(dotShown);
        }
        return node;
    }
    static bool Lit(RedPointServiceBase* node) { return node->_redPoint->GetNode()->ActiveSelf(); }
};

TEST_F(RedPointsTest, AShownNodeLightsItsParentAndAFailingCheckIsHidden) {
    auto* parent = Node<Answering>("btn_Economic");
    auto* child = Node<Second>("btn_Order");
    auto* broken = Node<Third>("btn_Broken", true, /*dotShown=*/true);
    StepFrames(1);
    child->_parentRedPointServiceBase = parent;
    child->answer = true;
    broken->fails = true;
    RedPointControl::OnRefresh();
    EXPECT_TRUE(Lit(child));
    EXPECT_TRUE(Lit(parent));  // refreshed first (hidden), then lit by the child
    EXPECT_FALSE(Lit(broken));
    EXPECT_TRUE(log_.Contains("Parent Red Point Node is Not Null--->btn_Economic"));

    // A child without a dot of its own still lights the parent.
    engine::DestroyImmediate(child->_redPoint->GetNode());
    parent->HidePoint();
    RedPointControl::OnRefresh();
    EXPECT_TRUE(Lit(parent));
}

TEST_F(RedPointsTest, OneNodePerClassAndOnlyTheRegisteredOneLeavesTheRegistry) {
    auto* first = Node<Answering>("first");
    auto* twin = Node<Answering>("twin");
    StepFrames(1);
    const size_t count = RedPointControl::Count();
    RedPointControl::OnRefresh();
    EXPECT_EQ(first->checks, 1);
    EXPECT_EQ(twin->checks, 0);  // ignored at registration

    engine::DestroyImmediate(twin->GetNode());
    RedPointControl::OnRefresh();
    EXPECT_EQ(first->checks, 2);  // the twin took no entry away
    engine::DestroyImmediate(first->GetNode());
    EXPECT_EQ(RedPointControl::Count(), count - 1);
    RedPointControl::OnRefresh();  // nothing left of that class to refresh

    auto* next = Node<Answering>("next");  // the next hall visit's node
    StepFrames(1);
    RedPointControl::OnRefresh();
    EXPECT_EQ(next->checks, 1);
}

TEST_F(RedPointsTest, DailyTaskProgressRefreshesTheDots) {
    auto* tasks = Node<TaskRedPointService>("btn_Task");
    StepFrames(1);
    data_->localSaveStruct._taskHotDataAsset.AddTask(
        1, TaskHotState::Uncomplete, TaskHotState::Uncomplete, TaskType::ViewAD, 0, 2);
    TaskProxy::TriggerTask(TaskType::ViewAD, 1);
    EXPECT_FALSE(Lit(tasks));
    TaskProxy::TriggerTask(TaskType::ViewAD, 1);
    EXPECT_TRUE(Lit(tasks));
}

}  // namespace
