#include "cities/DH/AT_TaskBase_QL_DH.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/random/RandomGenerator.h"
#include "tests/cities/DH/DHSmallFixture.h"

namespace {

using tasktest::Element;
using tasktest::Ref;

// The bird flies from x = 0 along x to 10 and 20 (z stays 0).
const std::string kBird = R"(
  {"name": "p0", "id": 101, "position": [0, 5, 0]},
  {"name": "p1", "id": 102, "position": [10, 5, 0]},
  {"name": "p2", "id": 103, "position": [20, 5, 0]},
  {"name": "Bird", "id": 100, "position": [0, 5, 0], "components": [{"type": "SpriteRenderer"}],
   "children": [{"name": "content", "components": [{"type": "BoxCollider2D"},
                                                  {"type": "ElementContent", "id": 104}]}]},
  )" + Element("Sou5", "AT_CollectElement", 108, "") +
                          R"(,
  {"name": "Task5", "components": [{"type": "AT_TaskBase_QL_DH", "id": 110, "fields": {
    "achievementID": 5, "finishElement": {"ref": 108}, "qingluan": {"ref": 100},
    "flyPathPos": [{"ref": 101}, {"ref": 102}, {"ref": 103}], "_eleContent": {"ref": 104},
    "aTBaseMananger": {"ref": 2}}}]})";

class QLTest : public dhsmall::DHSmallTest {
protected:
    void Load() {
        LoadDH(kBird);
        task_ = Get<AT_TaskBase_QL_DH>("Task5");
        ASSERT_TRUE(task_);
    }
    engine::Node* Bird() { return NodeAt("Bird"); }
    ::ElementContent* Target() { return Get<::ElementContent>("Bird/content"); }
    AT_CollectElement* Souvenir() { return Get<AT_CollectElement>("Sou5"); }

    AT_TaskBase_QL_DH* task_ = nullptr;
};

TEST_F(QLTest, TheBirdCrossesOnceBetween30And60SecondsAfterTheStart) {
    for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
        engine::Random::SetSeed(seed);
        Load();
        double t = 0;
        while (Bird()->Position().x == 0 && t < 61) {
            StepSeconds(0.1);
            t += 0.1;
        }
        EXPECT_GE(t, 30 - 1e-6) << seed;
        EXPECT_LE(t, 60.2) << seed;
        EXPECT_EQ(level_->played, std::vector<std::string>{"Audio_QingLuan_DH"}) << seed;
        // Linear and even: half way through the 7 s the bird is at the middle point.
        StepSeconds(3.5 - 0.1);
        EXPECT_NEAR(Bird()->Position().x, 10, 0.6) << seed;
        EXPECT_TRUE(Bird()->ActiveSelf());
        StepSeconds(3.7);
        EXPECT_FALSE(Bird()->ActiveSelf()) << "gone once it has crossed";
        EXPECT_NEAR(Bird()->Position().x, 20, 1e-3);
        StepSeconds(120);
        EXPECT_EQ(level_->played.size(), 1u) << "one flight per visit";
    }
}

TEST_F(QLTest, ATapGivesTheSouvenirOnlyOnceTheTaskHasStarted) {
    Load();
    // Before its task starts (a guided visit) the tap does nothing at all.
    Target()->Click(false);
    EXPECT_TRUE(Target()->GetNode()->ActiveSelf());
    EXPECT_FALSE(Flags()[5]);

    task_->InitTask();
    task_->InitTask();  // a second start does not bind the tap twice
    EXPECT_EQ(Target()->clickAction.Count(), 1u);
    Target()->Click(false);
    EXPECT_FALSE(Target()->GetNode()->ActiveSelf()) << "the bird takes no second tap";
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(Flags()[5]);
    EXPECT_EQ(bar_->items[0]->GetItemBase(), task_);
    EXPECT_FALSE(Souvenir()->MainObj()->ActiveSelf()) << "collected at once";
}

TEST_F(QLTest, AFinishedSlotOrAFullBarLeavesNoSecondPayment) {
    // Finished in an earlier visit: the bird still flies, a tap only hides it.
    data_->BaseIDGetLevelData(0)->souvenirIsGet.assign(15, false);
    data_->BaseIDGetLevelData(0)->souvenirIsGet[5] = true;
    Load();
    const int gold = data_->localSaveStruct.PlayerDataAsset.goldCount;
    task_->InitTask();
    Target()->Click(false);
    EXPECT_FALSE(Target()->GetNode()->ActiveSelf());
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, gold);
    EXPECT_FALSE(Souvenir()->MainObj()->ActiveSelf());
}

TEST_F(QLTest, WithTheBarFullTheSouvenirWaitsWhereTheBirdWasCaught) {
    LoadDH(kBird, 0);
    task_ = Get<AT_TaskBase_QL_DH>("Task5");
    task_->InitTask();
    Bird()->SetPosition({4, 5, 0});
    Target()->Click(false);
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_TRUE(Souvenir()->MainObj()->ActiveSelf());
    EXPECT_NEAR(Souvenir()->GetNode()->Position().x, 4, 1e-4);
}

}  // namespace
