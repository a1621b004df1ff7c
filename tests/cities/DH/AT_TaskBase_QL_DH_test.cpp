/*
 * Checks the bird's timed flight and what a tap on it gives. The flight needs no InitTask: after a
 * random wait of 30 to 60 seconds the bird crosses its path once in 7 seconds, with one sound. The
 * tap does need it, as InitTask binds the click. A caught bird's souvenir goes straight into the
 * bar, waits in the scene when the bar has no room, or is not given at all when the slot was
 * finished earlier.
 */
#include "cities/DH/AT_TaskBase_QL_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "tests/cities/DH/DHSmallFixture.h"

namespace {

namespace sb = qvtest::scene;

// The bird flies from x = 0 along x to 10 and 20 (z stays 0).
std::vector<sb::Obj> BirdAndPath() {
    using sb::Comp, sb::Obj, sb::Ref;
    // The points lie 10 apart on one line, so at even speed the middle one is reached at half the
    // flight time.
    return {
        Obj("p0").Id(101).Position(0, 5, 0),
        Obj("p1").Id(102).Position(10, 5, 0),
        Obj("p2").Id(103).Position(20, 5, 0),
        Obj("Bird")
            .Id(100)
            .Position(0, 5, 0)
            .With(Comp("SpriteRenderer"))
            .Child(Obj("content").With({Comp("BoxCollider2D"), Comp("ElementContent").Id(104)})),
        tasktest::Element("Sou5", "AT_CollectElement", 108),
        Obj("Task5").With(Comp("AT_TaskBase_QL_DH")
                              .Id(110)
                              .Field("achievementID", 5)
                              .Field("finishElement", Ref(108))
                              .Field("qingluan", Ref(100))
                              .Field("flyPathPos", sb::Refs({101, 102, 103}))
                              .Field("_eleContent", Ref(104))
                              .Field("aTBaseMananger", Ref(2)))};
}

class QLTest : public dhsmall::DHSmallTest {
protected:
    void Load() {
        LoadDH(BirdAndPath());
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
        // Seeding comes before Load, so the wait drawn for the new scene is repeatable for each
        // seed.
        engine::Random::SetSeed(seed);
        Load();
        double t = 0;
        // x leaves 0 only when the flight begins. The 61 s cap ends the loop if it never does, and
        // the upper limit below then fails.
        while (Bird()->Position().x == 0 && t < 61) {
            StepSeconds(0.1);
            t += 0.1;
        }
        // The small margin absorbs the rounding of many added 0.1 steps; the 0.2 above 60 allows
        // for looking only every 0.1 s.
        EXPECT_GE(t, 30 - 1e-6) << seed;
        EXPECT_LE(t, 60.2) << seed;
        EXPECT_EQ(level_->played, std::vector<std::string>{"Audio_QingLuan_DH"}) << seed;
        // Linear and even: half way through the 7 s the bird is at the middle point.
        StepSeconds(3.5 - 0.1);
        // 20 units in 7 s is about 2.9 units a second, so a start noticed up to 0.1 s late shifts
        // x by about 0.3, inside the tolerance.
        EXPECT_NEAR(Bird()->Position().x, 10, 0.6) << seed;
        EXPECT_TRUE(Bird()->ActiveSelf());
        // 3.4 + 3.7 = 7.1 s since the start was noticed, just past the full flight.
        StepSeconds(3.7);
        EXPECT_FALSE(Bird()->ActiveSelf()) << "gone once it has crossed";
        EXPECT_NEAR(Bird()->Position().x, 20, 1e-3);
        // Twice the longest wait, so a second flight would have begun and added its sound.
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
    // The bar's first place holds this very task, which shows the souvenir went in without a tap
    // of its own.
    EXPECT_EQ(bar_->items[0]->GetItemBase(), task_);
    EXPECT_FALSE(Souvenir()->MainObj()->ActiveSelf()) << "collected at once";
}

TEST_F(QLTest, AFinishedSlotOrAFullBarLeavesNoSecondPayment) {
    // Finished in an earlier visit: the bird still flies, a tap only hides it.
    data_->BaseIDGetLevelData(0)->souvenirIsGet.assign(15, false);
    data_->BaseIDGetLevelData(0)->souvenirIsGet[5] = true;
    Load();
    // Read after loading and before the tap, so the later comparison covers just what the tap
    // does.
    const int gold = data_->localSaveStruct.PlayerDataAsset.goldCount;
    task_->InitTask();
    Target()->Click(false);
    EXPECT_FALSE(Target()->GetNode()->ActiveSelf());
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, gold);
    EXPECT_FALSE(Souvenir()->MainObj()->ActiveSelf());
}

TEST_F(QLTest, WithTheBarFullTheSouvenirWaitsWhereTheBirdWasCaught) {
    // With 0 the bar has no place to offer, so the catch cannot be collected at once.
    LoadDH(BirdAndPath(), 0);
    task_ = Get<AT_TaskBase_QL_DH>("Task5");
    task_->InitTask();
    // Moved by hand to x 4, which is neither the start nor a path point, so the souvenir can only
    // match the bird's current place.
    Bird()->SetPosition({4, 5, 0});
    Target()->Click(false);
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_TRUE(Souvenir()->MainObj()->ActiveSelf());
    EXPECT_NEAR(Souvenir()->GetNode()->Position().x, 4, 1e-4);
}

}  // namespace
