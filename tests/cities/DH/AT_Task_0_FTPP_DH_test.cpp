/*
 * Checks the guide line that the slot 0 task shows when it refuses a trigger: one bubble per
 * scene, held for 10 s, and none after the third visit. LimitTriggerShowStr puts the bubble in
 * normalChatModel, and either the end of the hold or HideChat clears it.
 */
#include "cities/DH/AT_Task_0_FTPP_DH.h"

#include <gtest/gtest.h>

#include "level/chat/NormalChatModel.h"
#include "tests/cities/DH/DHGuideFixture.h"

namespace {

using dhguidetest::DHGuideTest;

class AT_Task_0_FTPP_DHTest : public DHGuideTest {};

TEST_F(AT_Task_0_FTPP_DHTest, TheGuideLineShowsOncePerSceneBeforeTheThirdVisitEnds) {
    LoadDH();
    FTPP()->LimitTriggerShowStr();
    // A second handle to the same bubble, so its time can still be read after the task has let go
    // of it.
    engine::Handle<NormalChatModel> bubble = FTPP()->normalChatModel;
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(dh_->isClickFTPP);
    EXPECT_FLOAT_EQ(bubble->chatStrDuringTime, 10.0f);
    StepSeconds(9);
    EXPECT_TRUE(FTPP()->normalChatModel) << "held for 10 s";
    // 9 + 2 = 11 s, past the 10 s hold.
    StepSeconds(2);
    EXPECT_FALSE(FTPP()->normalChatModel) << "back in the pool and forgotten";
    if (bubble) EXPECT_FLOAT_EQ(bubble->chatStrDuringTime, 3.0f);
    FTPP()->LimitTriggerShowStr();
    EXPECT_FALSE(FTPP()->normalChatModel) << "later refusals show nothing";
}

TEST_F(AT_Task_0_FTPP_DHTest, AfterTheThirdVisitTheOrdinaryRefusalShows) {
    Flags().isEnterDHThird = true;
    LoadDH();
    FTPP()->LimitTriggerShowStr();
    EXPECT_FALSE(dh_->isClickFTPP);
    EXPECT_FALSE(FTPP()->normalChatModel);
}

TEST_F(AT_Task_0_FTPP_DHTest, HideChatReturnsTheBubbleOnce) {
    LoadDH();
    FTPP()->HideChat();  // none held: nothing happens
    FTPP()->LimitTriggerShowStr();
    ASSERT_TRUE(FTPP()->normalChatModel);
    FTPP()->HideChat();
    EXPECT_FALSE(FTPP()->normalChatModel);
    // Runs past the 10 s at which the hold would have ended by itself.
    StepSeconds(11);  // a later end must not return it a second time
}

}  // namespace
