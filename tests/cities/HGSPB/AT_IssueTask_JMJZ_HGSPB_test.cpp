// The stepping-aside task: the aunt's tap moves the two persons once and
// frees the sandal behind the man; the first sandal makes the child speak.
#include "cities/HGSPB/AT_IssueTask_JMJZ_HGSPB.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "level/chat/ChatElement.h"
#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::ExpectNear;
using hgspbvillage_test::HGSPBVillageTest;

class HGSPBSteppingAside : public HGSPBVillageTest {
protected:
    // Takes the slots already finished before the scene loads, so that the task can be seen both
    // open and done.
    void Start(std::initializer_list<int> finished) {
        Finished(finished);
        LoadHGSPB();
        task_ = Get<AT_IssueTask_JMJZ_HGSPB>("task_13");
        ASSERT_TRUE(task_);
    }
    static std::string Sandal(int i) { return "item_13_" + std::to_string(i); }

    AT_IssueTask_JMJZ_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBSteppingAside, TheFreedSandalCountsOnlyAfterTheAuntsTap) {
    Start({});
    const engine::Vec3 man = WorldAt("jmjz_p65");
    ExpectNear(man, WorldAt(Sandal(5)).x, WorldAt(Sandal(5)).y, "the man stands in front of it");
    TapAndWait("giver_13", 2.5);
    // The task has been given by now, so a count of 0 comes from the man in the way and not from a
    // missing grant.
    TapAndWait(Sandal(5));
    EXPECT_EQ(task_->nowCount, 0) << "blocked";

    TapAndWait("jmjz_p66", 0.1);
    EXPECT_TRUE(task_->isShow);
    ExpectNear(WorldAt("jmjz_p65"), 4.2f, 0.5f, "stepped aside");
    ExpectNear(WorldAt("jmjz_p66"), 4.6f, 1.3f, "the aunt followed");
    // The man's line is replaced at the same tap that moves him.
    EXPECT_EQ(Get<ChatElement>("jmjz_p65")->chatStr, Text(909));
    StepSeconds(3);
    TapAndWait("jmjz_p66", 0.1);
    EXPECT_TRUE(Speaking("jmjz_p66")) << "from then on her tap only speaks";
    // The same place as after her first tap, so the step is not added a second time.
    ExpectNear(WorldAt("jmjz_p66"), 4.6f, 1.3f, "once only");

    // Checked just before the first sandal that counts, so the speech that follows can be put down
    // to that tap.
    EXPECT_FALSE(Speaking("jmjz_pJI"));
    TapAndWait(Sandal(0), 0.1);
    EXPECT_TRUE(Speaking("jmjz_pJI")) << "the first sandal makes the child speak";
    // The run includes sandal 5, the one that was blocked, so the count reaches 6 only if the
    // aunt's tap freed it.
    for (int i = 1; i < 6; ++i) TapAndWait(Sandal(i));
    EXPECT_EQ(task_->nowCount, 6);
    EXPECT_TRUE(task_->isTaskEnd);
    TakeReward("giver_13", "souvenir_13");
    EXPECT_TRUE(Taken(13));
}

TEST_F(HGSPBSteppingAside, TheAuntMovesNobodyOnceTheSlotIsDone) {
    Start({13});
    // The man's place is read from the loaded scene, so the check is that the tap changes nothing,
    // wherever a done slot puts him.
    const engine::Vec3 man = WorldAt("jmjz_p65");
    TapAndWait("jmjz_p66", 0.1);
    EXPECT_FALSE(task_->isShow);
    ExpectNear(WorldAt("jmjz_p65"), man.x, man.y, "stays");
    EXPECT_TRUE(Speaking("jmjz_p66")) << "she only says her line";
}

}  // namespace
