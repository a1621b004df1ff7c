/*
 * Plays the camel task of slot 6 in the loaded scene: the giver starts it, one of three camels is
 * right, and time then runs on to show whether the departure still fails it. Load must come before
 * Trigger, because it fetches the task that both the taps and the checks read. The departure clock
 * runs from the load, not from the trigger, so the waits in the tests add up from there.
 */
#include "cities/NMG/AT_IssueTask_ALSTR_NMG.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayerBase.h"

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "tests/cities/NMG/NMGGamesBFixture.h"

namespace {

constexpr int kSlot = 6;
const std::string kGiver = "giver_6";

std::string Camel(int i) {
    return "camel_6_" + std::to_string(i);
}

class CamelPickTest : public nmggamesb::NMGGamesBTest {
protected:
    // The load already took 2.1 s of the camels' 12.
    void Load() {
        Finished({});
        LoadNMG();
        // Fetched again on each load, because one test loads the scene once per case and must not
        // keep the task of the load before.
        task_ = Get<AT_IssueTask_ALSTR_NMG>("task_6");
        ASSERT_TRUE(task_);
    }
    // Works only while a tap on the giver still starts the task; once the giver has changed its
    // line, a tap just makes it talk.
    void Trigger() {
        Tap(kGiver);
        StepSeconds(0.2);
        ASSERT_TRUE(task_->isTriggerGame);
    }

    AT_IssueTask_ALSTR_NMG* task_ = nullptr;
};

TEST_F(CamelPickTest, TheRightCamelCompletesAndSwitchesTheCamelsOff) {
    Load();
    Trigger();
    ASSERT_GE(task_->randomIdx, 0);
    ASSERT_LT(task_->randomIdx, 3);
    for (int i = 0; i < 3; ++i) {
        const std::string line = Get<AT_TaskItem_NMG>(Camel(i))->chatStr;
        EXPECT_TRUE(line == "我才是你要找的骆驼！" || line == "选我选我，我跑得最快！") << line;
    }
    Tap(Camel(task_->randomIdx));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(task_->nowCount, 0) << "the tap decides at once, nothing is counted";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AreaOn(Camel(i))) << i;
    // 2.1 s of loading, 0.2 s for the trigger and these 12 s pass the departure at 12 s.
    StepSeconds(12);
    EXPECT_FALSE(FailReported(kSlot)) << "the departure does not fail a completed task";
    TakeReward(kGiver, "souvenir_6");
    EXPECT_TRUE(task_->isTaskGet);
}

TEST_F(CamelPickTest, AWrongCamelFailsOnceAndTheCamelsThenOnlyTalk) {
    Load();
    Trigger();
    // The next index, wrapping from 2 to 0, is a wrong camel whatever was drawn.
    Tap(Camel((task_->randomIdx + 1) % 3));
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(FailureReason(), "选错骆驼了，驼队已经出发了。");
    EXPECT_TRUE(task_->isFail);
    EXPECT_EQ(FailCount(kSlot), 1);
    StepSeconds(3);
    Tap(Camel(task_->randomIdx));
    EXPECT_TRUE(Get<AT_TaskItem_NMG>(Camel(task_->randomIdx))->isShowingChat);
    StepSeconds(12);
    EXPECT_EQ(FailCount(kSlot), 1) << "neither the right camel nor the departure fails it again";
    EXPECT_FALSE(task_->isTaskGet);
}

TEST_F(CamelPickTest, TheDepartureAndTheSecondLineFollowTheTimeOfTheTrigger) {
    struct Case {
        const char* what;
        double triggerAt;  // seconds after the load; < 0: never
        bool fails;
        bool secondLine;
    };
    for (const Case& c : {
             Case{"triggered at once: the camels leave at 12 s", 0, true, false},
             Case{"triggered after 7 s: the giver changed its line", 8, true, true},
             Case{"triggered after 12 s: no departure deadline", 13, false, true},
             Case{"never triggered", -1, false, true},
         }) {
        SCOPED_TRACE(c.what);
        // Taken before the load so that the check below measures this case alone, whatever earlier
        // cases have added.
        const int failsBefore = FailCount(kSlot);
        Load();
        const double loaded = 2.1;
        if (c.triggerAt >= 0) {
            // The load's 2.1 s are subtracted: triggerAt 8 waits another 5.9 s, while 0 waits none
            // and so triggers right after the load.
            StepSeconds(std::max(0.0, c.triggerAt - loaded));
            // After 7 s the giver only talks: a later trigger comes another way.
            if (c.triggerAt < 7)
                Trigger();
            else
                task_->ClickTriggerEle();
            StepSeconds(0.2);
            ASSERT_TRUE(task_->isTriggerGame);
        }
        // Long enough for the earliest case too, which ends at about 17.5 s, well past the
        // departure.
        StepSeconds(15);
        EXPECT_EQ(FailCount(kSlot) - failsBefore, c.fails ? 1 : 0);
        if (c.fails) {
            EXPECT_TRUE(task_->isFail);
        }
        EXPECT_EQ(task_->luoTuoStr, c.secondLine ? "看我拍照姿势好看吗" : "");
        if (c.secondLine && c.triggerAt < 0) {
            EXPECT_EQ(Get<AT_TriggerElement>(kGiver)->chatStr, task_->luoTuoStr);
            Tap(kGiver);
            EXPECT_FALSE(task_->isTriggerGame) << "the giver now only says its line";
        }
    }
}

TEST_F(CamelPickTest, TheCamelsStartTheirSceneAnimations) {
    Load();
    for (int i = 0; i < 3; ++i) {
        auto* walk = At(Camel(i))->GetComponent<engine::ClipPlayer>();
        ASSERT_TRUE(walk);
        EXPECT_TRUE(walk->IsPlaying()) << i;
        auto* skin = At(Camel(i) + "/main/skin")->GetComponent<engine::SkeletonPlayerBase>();
        ASSERT_TRUE(skin);
        EXPECT_FALSE(skin->IsComplete(0)) << "the looping animation runs";
    }
}

}  // namespace
