// The club chain (slot 3) and the find tasks that change scene pictures:
// the lantern shelf (slot 2), the snowman (slot 7) and the baker (slot 4).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HRB/AT_Task2_ZKMB_HRB.h"
#include "cities/HRB/AT_Task3_JYC_HRB.h"
#include "cities/HRB/AT_Task4_BMZCYT_HRB.h"
#include "cities/HRB/AT_Task7_XRM_HRB.h"
#include "tests/cities/HRB/HRBTasksBFixture.h"

namespace {

class ClubAndFindsTest : public hrbtasksb::HRBTasksBTest {};

TEST_F(ClubAndFindsTest, TheClubIsFoundOnlyAfterBothPeopleInOrder) {
    struct Case {
        const char* name;
        std::vector<int> taps;  // items: 0 and 1 the people, 2 the club
        bool found;
    };
    // In the last case the early tap on person 1 does nothing, the first 0 opens the chain and the
    // second 0 changes nothing. The club is then still too early, and 1 followed by 2 finishes it.
    // A wrong tap neither fails the task nor undoes the progress made.
    const std::vector<Case> cases = {
        {"the club first", {2}, false},
        {"the second person first", {1, 2}, false},
        {"skipping the second person", {0, 2}, false},
        {"the chain", {0, 1, 2}, true},
        {"out of order, then the chain", {1, 0, 0, 2, 1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the city again for each case, so no lines, progress or pictures carry over from
        // the one before.
        Visit();
        auto* task = Get<AT_Task3_JYC_HRB>("task_3");
        ASSERT_TRUE(task);
        EXPECT_TRUE(ShownAt(Item(3, 2))) << "the club waits in the scene once the task starts";
        EXPECT_FALSE(ShownAt("HRB_BangZi"));
        // The lines are copied before the trigger, because starting the task replaces the first
        // person's line with valueStr[0].
        const std::string own0 = task->ItemAt(0)->chatStr, own1 = task->ItemAt(1)->chatStr;
        Trigger("giver_3", *task);
        EXPECT_EQ(task->ItemAt(0)->chatStr, task->valueStr[0]);
        EXPECT_EQ(task->ItemAt(1)->chatStr, own1) << "the second person waits for the first";
        for (int k : c.taps) TapWait(Item(3, k), 3);
        EXPECT_EQ(task->isTaskEnd, c.found);
        EXPECT_EQ(ShownAt("HRB_BangZi"), c.found);
        if (c.found) {
            EXPECT_EQ(task->ItemAt(0)->chatStr, own0) << "the people get their own lines back";
            EXPECT_EQ(task->ItemAt(1)->chatStr, own1);
            EXPECT_TRUE(TakeReward("giver_3", *task, 1, 1));
        }
    }
}

TEST_F(ClubAndFindsTest, ATimeOutGivesThePeopleTheirLinesAndShutsTheClub) {
    Visit();
    auto* task = Get<AT_Task3_JYC_HRB>("task_3");
    const std::string own0 = task->ItemAt(0)->chatStr, own1 = task->ItemAt(1)->chatStr;
    Trigger("giver_3", *task);
    TapWait(Item(3, 0), 3);
    // With both people found in order the club is the next right tap, so what keeps it shut
    // afterwards is the time-out and not the chain.
    TapWait(Item(3, 1), 3);
    task->TaskTimeOut();
    EXPECT_EQ(task->ItemAt(0)->chatStr, own0);
    EXPECT_EQ(task->ItemAt(1)->chatStr, own1);
    // The collider is turned off within the time-out call, so the tap that follows has nothing to
    // hit and the picture stays hidden.
    EXPECT_FALSE(task->ItemAt(2)->ElementContent()->Box2D()->Enabled());
    TapWait(Item(3, 2));
    EXPECT_FALSE(ShownAt("HRB_BangZi"));
}

TEST_F(ClubAndFindsTest, EachFindShowsItsPicture) {
    struct Case {
        const char* name;
        int slot;
        // A name prefix that gets the picture's number appended, as in "HRB_XueRen/xueren_" with
        // 1.
        const char* pictures;    // the pictures' parent
        std::vector<int> finds;  // item indices, in finding order
        // pictures shown after each find
        std::vector<std::vector<bool>> shown;
    };
    // Both cases find item 1 before item 0, because that order tells the two rules apart. The
    // first find lights lantern picture 0, the next free place, but shows snowman picture 1, the
    // part belonging to the item. Found in the order 0, 1 the two would look the same.
    const std::vector<Case> cases = {
        {"lanterns fill in finding order",
         2,
         "HRB_DengJia/dengjia_",
         {1, 0},
         {{true, false}, {true, true}}},
        {"the snowman shows each item's own part",
         7,
         "HRB_XueRen/xueren_",
         {1, 0},
         {{false, true}, {true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit();
        auto* task = Get<AT_IssueTask>("task_" + std::to_string(c.slot));
        ASSERT_TRUE(task);
        auto picture = [&](int k) { return ShownAt(c.pictures + std::to_string(k)); };
        // Checked before the trigger, so the pictures have to be hidden by the level's start and
        // not by the task's.
        EXPECT_FALSE(picture(0) || picture(1)) << "hidden from the start";
        Trigger("giver_" + std::to_string(c.slot), *task);
        for (size_t f = 0; f < c.finds.size(); ++f) {
            TapWait(Item(c.slot, c.finds[f]));
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(picture(k), c.shown[f][k]) << "find " << f << " picture " << k;
        }
        EXPECT_TRUE(task->isTaskEnd);
    }
}

TEST_F(ClubAndFindsTest, TheBakersCustomerIsAwayWhileTheTaskIsOpen) {
    Visit();
    auto* task = Get<AT_Task4_BMZCYT_HRB>("task_4");
    ASSERT_TRUE(task);
    engine::SpriteRenderer* r = task->render.Get();
    ASSERT_TRUE(r && task->sprite_man && task->sprite_null);
    EXPECT_EQ(r->sprite, task->sprite_null) << "away from the start at level load";
    Trigger("giver_4", *task);
    // One of the two finds is not enough to bring the customer back; the sprite changes with the
    // second.
    TapWait(Item(4, 0));
    EXPECT_EQ(r->sprite, task->sprite_null);
    TapWait(Item(4, 1));
    EXPECT_EQ(r->sprite, task->sprite_man);

    // The finished slot has to be set before the load, since the sprite is chosen as the level
    // starts. The task is then looked up again, because the earlier pointers belong to the scene
    // that was replaced.
    Finished({4});
    LoadHRB();
    task = Get<AT_Task4_BMZCYT_HRB>("task_4");
    EXPECT_EQ(task->render->sprite, task->sprite_man) << "a finished slot shows the customer";
}

}  // namespace
