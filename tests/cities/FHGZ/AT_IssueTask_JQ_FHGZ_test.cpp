// The stray chickens in Fenghuang old town's shipped scene, played by taps:
// found one after another, they all land small in the one coop and cluck
// there; a later visit with the souvenir taken finds the first one there.
#include "cities/FHGZ/AT_IssueTask_JQ_FHGZ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "tests/cities/FHGZ/FHGZSceneFixture.h"

namespace {

std::string Chicken(int i) {
    return "item_10_" + std::to_string(i);
}

class JQTest : public fhgzscene::FHGZSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadFHGZ();
        task_ = Get<AT_IssueTask_JQ_FHGZ>("task_10");
        ASSERT_TRUE(task_ && task_->pos.Get());
    }
    // Whether the chicken's picture stands in the coop at the coop's size.
    bool InCoop(int i) {
        AT_TaskItem* item = task_->ItemAt(i);
        engine::Node* area = item->ElementContent()->GetNode();
        const engine::Vec3 at = item->MainObj()->Position(), coop = task_->pos->Position();
        return std::abs(at.x - coop.x) < 1e-3f && std::abs(at.y - coop.y) < 1e-3f &&
               std::abs(area->LocalScale().x - AT_IssueTask_JQ_FHGZ::kLandedScale) < 1e-4f;
    }
    bool Clucks(int i) {
        AT_TaskItem* item = task_->ItemAt(i);
        if (!item->ElementContent()->Box2D()->Enabled()) return false;
        Tap(Chicken(i));
        return item->isShowingChat;
    }

    AT_IssueTask_JQ_FHGZ* task_ = nullptr;
};

TEST_F(JQTest, ChickensFoundInARowAllLandSmallInTheCoopAndCluckThere) {
    Load();
    Tap("giver_10");
    ASSERT_TRUE(task_->isTaskTrigger);
    StepSeconds(3);
    for (int i = 0; i < 3; ++i) {
        Tap(Chicken(i));
        StepSeconds(0.1);
    }
    EXPECT_EQ(task_->nowCount, 3);
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(1.5);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(InCoop(i));
        EXPECT_TRUE(Clucks(i));
    }
    StepSeconds(3);
    Tap("giver_10");
    StepSeconds(1);
    Tap("souvenir_10");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(10));
}

TEST_F(JQTest, ALaterVisitFindsTheFirstChickenInTheCoopAndTheOthersInPlace) {
    Load({10});
    EXPECT_TRUE(InCoop(0));
    EXPECT_TRUE(Clucks(0));
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(InCoop(i));
        EXPECT_GT(std::abs(task_->ItemAt(i)->GetNode()->Position().x - task_->pos->Position().x),
                  1);
    }
}

}  // namespace
