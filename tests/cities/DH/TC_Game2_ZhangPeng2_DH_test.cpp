/*
 * Plays the tent panel together with two tasks that depend on it: the cup task, which unlocks the
 * candle, and the head task, whose item lies in the tent's chest. The tests tap scene elements and
 * press panel buttons, then read what is shown, what can be pressed and how far the task has come.
 * Order matters throughout: the same tap on the candle, cup or head gives another result before
 * its task starts, while it runs and after it ends.
 */
#include "cities/DH/TC_Game2_ZhangPeng2_DH.h"

#include <gtest/gtest.h>

#include "cities/DH/AT_IssueTask_FSS_DH.h"
#include "cities/DH/AT_IssueTask_YGB_DH.h"
#include "tests/cities/DH/DHTentsFixture.h"

namespace {

using dhtents::DHTentsTest;

class ZhangPeng2Test : public DHTentsTest {
protected:
    bool CandlePressable() { return tent()->lazhuButton->Interactable(); }
    bool ClosePressable(BaseGamePanel* p) { return Pressable(p->obj_Close); }
    // The tent opened from the scene, as the player does.
    void OpenTent() {
        Tap("TentEntry");
        // The panel needs a moment to open; presses and taps inside it come after this wait.
        StepSeconds(0.4);
        ASSERT_TRUE(Shown(tent()->main));
    }
};

TEST_F(ZhangPeng2Test, TheCandleWaitsForTheCupTaskThenDarkensTheTentForTheVisit) {
    Load();
    OpenTent();
    EXPECT_FALSE(Shown(tent()->ygb));
    EXPECT_FALSE(CandlePressable());
    // Press reports whether the button took the press, so false shows that the tap was refused and
    // not merely without effect.
    EXPECT_FALSE(Press(tent()->lazhuButton.Get()));

    Tap("Giver1");
    EXPECT_TRUE(ygb()->isTaskTrigger);
    EXPECT_TRUE(CandlePressable());
    EXPECT_TRUE(Press(tent()->lazhuButton.Get()));
    EXPECT_TRUE(Shown(tent()->ygb));
    EXPECT_TRUE(Shown(tent()->mask));
    EXPECT_FALSE(Shown(tent()->zhuhuo));
    EXPECT_FLOAT_EQ(tent()->spriteRenderer->color.a, 144.0f / 255.0f);
    EXPECT_FALSE(CandlePressable()) << "the candle is not relit within a visit";
}

TEST_F(ZhangPeng2Test, ATimeOutBeforeTheCandleWasUsedLeavesItOff) {
    Load();
    Tap("Giver1");
    ASSERT_TRUE(CandlePressable());
    ygb()->TaskTimeOut();
    EXPECT_TRUE(ygb()->isTaskEnd);
    // The button was pressable a moment ago, so the time-out itself has to switch it off.
    EXPECT_FALSE(CandlePressable());
    EXPECT_FALSE(Shown(tent()->ygb));
}

TEST_F(ZhangPeng2Test, AFinishedCupTaskKeepsTheTentOpenUntilItsSouvenirIsTaken) {
    Load();
    OpenTent();
    Tap("Giver1");
    StepSeconds(2.5);
    Press(tent()->lazhuButton.Get());
    ASSERT_TRUE(ClosePressable(tent()));
    Tap("Cup");
    EXPECT_TRUE(ygb()->isTaskEnd);
    // The tent is locked between isTaskEnd and isTaskGet, and TaskGot below releases it.
    EXPECT_FALSE(ClosePressable(tent()));
    EXPECT_TRUE(Shown(tent()->obj_Close)) << "the button stays visible";

    ygb()->TaskGot();
    EXPECT_TRUE(ygb()->isTaskGet);
    EXPECT_TRUE(ClosePressable(tent()));
}

TEST_F(ZhangPeng2Test, ALateCompletionOfAFailedCupTaskDoesNotLockTheTent) {
    Load();
    OpenTent();
    Tap("Giver1");
    ygb()->TaskManualFail();
    // The completion arrives after the failure, so no souvenir will follow to unlock the tent; a
    // lock set here would hold the player in.
    ygb()->CompleteTask({0, 0, 0});
    EXPECT_TRUE(ClosePressable(tent()));
}

TEST_F(ZhangPeng2Test, TheHeadOnlyChatsWhenTheChestIsOpenedBeforeItsTaskStarts) {
    Load();
    OpenTent();
    ASSERT_TRUE(Press(tent()->baoxiang_button.Get()));
    // Entry 0 is the closed chest, entry 1 the open one and entry 2 the head, which appears a
    // little later than the open chest.
    EXPECT_FALSE(Shown(tent()->baoxiang[0]));
    EXPECT_TRUE(Shown(tent()->baoxiang[1]));
    EXPECT_FALSE(Shown(tent()->baoxiang[2]));
    StepSeconds(0.15);
    EXPECT_TRUE(Shown(tent()->baoxiang[2]));
    EXPECT_FALSE(tent()->baoxiang_button->Interactable());

    Tap("Head");
    EXPECT_EQ(fss()->nowCount, 0) << "a head not yet asked for is no find";
    EXPECT_FALSE(fss()->isTaskTrigger);

    // The task starts later (its giver stands in the pagoda): now the head counts.
    tent()->CloseWindow();
    StepSeconds(0.4);
    Level()->Click_OpenGamePanel(4);
    StepSeconds(0.4);
    Tap("Giver8");
    EXPECT_TRUE(fss()->isInitDXT);
    StepSeconds(2.5);
    // The same head as before now counts, because its giver was tapped in between.
    Tap("Head");
    EXPECT_EQ(fss()->nowCount, 1);
    EXPECT_TRUE(fss()->isTaskEnd);
    EXPECT_TRUE(Shown(pagoda()->diaoxiang_head));
    // This lock falls on the pagoda, where the head is put in place, and lasts until TaskGot.
    EXPECT_FALSE(ClosePressable(pagoda()));
    fss()->TaskGot();
    EXPECT_TRUE(ClosePressable(pagoda()));
}

TEST_F(ZhangPeng2Test, AVisitAfterTheHeadTaskShowsTheChestOpenAndEmpty) {
    Load({8});
    StepFrames(2);
    EXPECT_FALSE(tent()->baoxiang_button->Interactable());
    EXPECT_FALSE(Shown(tent()->baoxiang[0]));
    EXPECT_TRUE(Shown(tent()->baoxiang[1]));
    EXPECT_FALSE(Shown(tent()->baoxiang[2]));
    EXPECT_FALSE(Press(tent()->baoxiang_button.Get()));
    // In a fresh visit the head is out 0.15 s after the chest opens, so 0.2 s would show a late
    // one.
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(tent()->baoxiang[2]));
}

}  // namespace
