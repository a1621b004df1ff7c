/*
 * Tests the slot 13 task: how long its request is held, the guide flags it sets, and the flight of
 * its item. Flags that decide which tasks start are set before LoadDH, and a tap on the giver then
 * triggers the task and creates the bubble. That tap also binds the item, so tapping the item
 * afterwards can complete the task.
 */
#include "cities/DH/AT_IssueTask_SJ_DH.h"

#include <gtest/gtest.h>

#include "cities/DH/AT_TaskItem_SJ_DH.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/DH/DHGuideFixture.h"

namespace {

using dhguidetest::DHGuideTest;

class AT_IssueTask_SJ_DHTest : public DHGuideTest {};

TEST_F(AT_IssueTask_SJ_DHTest, TheHoldTimeAndTheSubPhaseFlagsByVisit) {
    struct Case {
        bool third;
        float firstHold;
    };
    AddGuide();
    for (const Case& c : {Case{false, 10.0f}, Case{true, 3.0f}}) {
        // The tap in the previous case may have set flags, so each case begins from a fresh set.
        Flags() = NewGuideDataAsset{};
        Flags().isEnterDHFirst = Flags().isEnterDHSecond = true;
        LoadDH();
        // Set after the load so that both cases load as the third visit; only the giver's tap sees
        // the difference.
        Flags().isEnterDHThird = c.third;
        Tap(GiverOf(13));
        ATTriggerChatModel* bubble = SJ()->chatModel.Get();
        ASSERT_TRUE(bubble);
        EXPECT_FLOAT_EQ(bubble->chatStrDuringTime, c.firstHold);
        EXPECT_EQ(Flags().isEnterDHThird_SJ_Succ, c.third);
        EXPECT_EQ(Flags().isEnterDHThird_SJ_End, c.third);
        EXPECT_EQ(Flags().isBagFull, c.third);
        // Outlasts the longer hold of 10 s, after which both cases must have the usual 3 s and
        // accept taps again.
        StepSeconds(12);
        EXPECT_FLOAT_EQ(bubble->chatStrDuringTime, 3.0f);
        EXPECT_FALSE(SJ()->isChatAni);
    }
}

TEST_F(AT_IssueTask_SJ_DHTest, CompletingAfterTheThirdVisitStartsNoNav) {
    AddGuide();
    Flags().isEnterDHFirst = Flags().isEnterDHSecond = Flags().isEnterDHThird = true;
    LoadDH();
    Tap(GiverOf(13));
    StepSeconds(0.5);
    // Leaves only the lines written by completing the task for the check below.
    log_.Clear();
    Tap(Get<AT_TaskItem>("Item13_0"));
    EXPECT_TRUE(SJ()->isTaskEnd);
    EXPECT_FALSE(log_.Contains("log>>>>>>>>>>>>>>>>>>:17"));
}

TEST_F(AT_IssueTask_SJ_DHTest, HideChatClearsTheLockWithOrWithoutABubble) {
    LoadDH();
    SJ()->isChatAni = true;
    SJ()->HideChat();
    EXPECT_FALSE(SJ()->isChatAni);
    Tap(GiverOf(13));
    SJ()->HideChat();
    EXPECT_FALSE(SJ()->isChatAni);
    EXPECT_FLOAT_EQ(SJ()->chatModel->chatStrDuringTime, 3.0f);
}

TEST_F(AT_IssueTask_SJ_DHTest, AFailureStartsTheEndPhase) {
    AddGuide();
    Flags().isEnterDHFirst = Flags().isEnterDHSecond = true;
    LoadDH();
    Tap(GiverOf(13));
    // Triggering on an unfinished third visit leaves this flag false, as the first test shows, so
    // it is the failure that sets it.
    SJ()->TaskManualFail();
    EXPECT_TRUE(Flags().isEnterDHThird_SJ_End);
}

TEST_F(AT_IssueTask_SJ_DHTest, TheItemFliesItsPathUntilTapped) {
    LoadDH();
    auto* item = Get<AT_TaskItem_SJ_DH>("Item13_0");
    const engine::Vec3 start = item->GetNode()->Position();
    StepSeconds(0.9);
    EXPECT_EQ(item->GetNode()->Position().x, start.x) << "the flight waits at least 1 s";
    // Now 4.4 s after the load. Even with the longest wait of 3 s the item has flown for 1.4 s,
    // and with the shortest it has used 3.4 s of the 15 s.
    StepSeconds(3.5);  // 1 to 3 s wait, then part of the 15 s crossing
    const engine::Vec3 flying = item->GetNode()->Position();
    EXPECT_NE(flying.x, start.x);
    EXPECT_GE(flying.x, start.x);
    EXPECT_LE(flying.x, 4.0f + 1e-3f) << "along the first straight segment";

    Tap(GiverOf(13));  // binds the item; 0.1 s later a tap stops it
    StepSeconds(0.2);
    Tap(item);
    const engine::Vec3 stopped = item->GetNode()->Position();
    EXPECT_FALSE(item->tween.IsActive());
    StepSeconds(2);
    // Fails only if the item is visible, has moved and still has a running tween; an item hidden
    // after the find passes too.
    EXPECT_FALSE(item->GetNode()->ActiveSelf() && item->GetNode()->Position().x != stopped.x &&
                 item->tween.IsActive());
}

}  // namespace
