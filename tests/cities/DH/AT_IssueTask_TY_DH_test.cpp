/*
 * Tests the slot 6 task, whose single item is found through a button in the tent panel. The giver
 * or the guide triggers the task, the button then counts the item and ends it, and TaskGot closes
 * the first visit and starts slot 2. The button has no effect before the trigger, so the tests
 * keep to that order.
 */
#include "cities/DH/AT_IssueTask_TY_DH.h"

#include <gtest/gtest.h>

#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/DH/DHGuideFixture.h"

namespace {

using dhguidetest::DHGuideTest;

class AT_IssueTask_TY_DHTest : public DHGuideTest {
protected:
    TC_Game1_ZhangPeng1_DH* Tent() { return dh_->tc_zhangPengComp.Get(); }
};

TEST_F(AT_IssueTask_TY_DHTest, TheTentButtonFindsTheItemOnlyOnceTheTaskRuns) {
    LoadDH();
    Tent()->ClickCollectItem();
    EXPECT_EQ(TY()->nowCount, 0) << "nothing to find before the giver asked";
    Tap(GiverOf(6));
    EXPECT_TRUE(TY()->isTiggerTask);
    Tent()->ClickCollectItem();
    EXPECT_EQ(TY()->nowCount, 1);
    EXPECT_TRUE(TY()->isTaskEnd) << "its single item completes it";
}

TEST_F(AT_IssueTask_TY_DHTest, TheFirstChatHoldsTenSecondsThenTwo) {
    LoadDH();
    Tap(GiverOf(6));
    ATTriggerChatModel* bubble = TY()->chatModel.Get();
    ASSERT_TRUE(bubble);
    EXPECT_FLOAT_EQ(bubble->chatStrDuringTime, 10.0f);
    // 9 s is inside the first hold of 10 s and the next step makes it 11 s, so the two checks
    // stand on either side of its end.
    StepSeconds(9);
    EXPECT_TRUE(TY()->isChatAni) << "still showing";
    StepSeconds(2);
    EXPECT_FALSE(TY()->isChatAni);
    EXPECT_FLOAT_EQ(bubble->chatStrDuringTime, 2.0f);
}

TEST_F(AT_IssueTask_TY_DHTest, ManualTriggerAndHideChat) {
    LoadDH();
    TY()->HideChat();  // no bubble yet: nothing happens
    Tap(GiverOf(6));
    log_.Clear();
    TY()->TaskManualTrigger();
    EXPECT_FALSE(log_.Contains("没触发，手动触发")) << "already triggered by the player";
    // Ends the first hold early: the chat lock clears and the time drops from 10 s to 2 s without
    // any waiting.
    TY()->HideChat();
    EXPECT_FALSE(TY()->isChatAni) << "the giver answers taps again";
    EXPECT_FLOAT_EQ(TY()->chatModel->chatStrDuringTime, 2.0f);

    LoadDH();  // a new scene: the guide triggers it
    TY()->TaskManualTrigger();
    EXPECT_TRUE(TY()->isTiggerTask);
    // The log was last cleared in the first scene and did not hold this line there, so it comes
    // from the trigger in the new one.
    EXPECT_TRUE(log_.Contains("没触发，手动触发"));
}

TEST_F(AT_IssueTask_TY_DHTest, TheSouvenirEndsTheFirstVisitAndStartsTheGrotto) {
    AddGuide();
    LoadDH();
    // On the first visit with a guide only slot 6 starts, so slot 2 can be seen to start through
    // TaskGot.
    ASSERT_FALSE(Started(2));
    Tap(GiverOf(6));
    Tent()->ClickCollectItem();
    StepSeconds(1);
    TY()->TaskGot();
    EXPECT_TRUE(TY()->isTaskGet);
    EXPECT_TRUE(Flags().isEnterDHFirst);
    EXPECT_TRUE(Started(2));
}

TEST_F(AT_IssueTask_TY_DHTest, TheTentInTheSceneOpensPanelZero) {
    LoadDH();
    engine::Node* tent = engine::Node::FindInScenes("Tent1", true);
    // Clicks the tent's first child, the part that carries the ElementContent, and must open panel
    // 0 without opening panel 1.
    tent->GetChild(0)->GetComponent<ElementContent>()->Click(false);
    EXPECT_TRUE(dh_->isOpenTC_0);
    EXPECT_FALSE(dh_->isOpenTC_1);
}

TEST_F(AT_IssueTask_TY_DHTest, IsOpenClickSwitchesButtonAndItemBox) {
    LoadDH();
    // The panel button and the item's own box both lead to the same find, so they have to be
    // switched off and on together.
    dh_->IsOpenHoeClick(false);
    EXPECT_FALSE(Tent()->clickBtn->Enabled());
    AT_TaskItem* item = TY()->ItemAt(0);
    EXPECT_FALSE(item->ElementContent()->Box2D()->Enabled());
    dh_->IsOpenHoeClick(true);
    EXPECT_TRUE(Tent()->clickBtn->Enabled());
    EXPECT_TRUE(item->ElementContent()->Box2D()->Enabled());
}

}  // namespace
