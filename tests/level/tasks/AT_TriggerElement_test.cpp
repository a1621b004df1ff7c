/*
 * Checks the giver's marks and what a tap on it does as a task is offered, started, failed or
 * rewarded. The giver has its own click area, a head icon that passes taps on to it, and four
 * marks that are shown by scaling between 0 and 1. InitTriggerState comes first, TriggerGame
 * starts the task and TaskEnd or TaskFinish closes it; new tap actions are bound only when the
 * mark animation is over. Many checks therefore come in pairs, one during the animation and one
 * after it.
 */
#include "level/tasks/AT_TriggerElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "level/chat/ATTaskRewardModel.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

using engine::Node;
using tasktest::TaskSceneTest;

class AT_TriggerElementTest : public TaskSceneTest {
protected:
    void SetUp() override {
        TaskSceneTest::SetUp();
        LoadCity();
        giver_ = Giver(0);
        own_ = giver_->ElementContent();
        icon_ = giver_->TaskIconElement();
        // The tests use the icon without further checks, so a scene without one stops here.
        ASSERT_NE(icon_, nullptr);
    }
    float Scale(Node* n) { return n->LocalScale().x; }

    AT_TriggerElement* giver_ = nullptr;
    ElementContent* own_ = nullptr;
    ElementContent* icon_ = nullptr;
};

TEST_F(AT_TriggerElementTest, TheHeadIconIsQuietAtCreationAndTapsTheGiver) {
    EXPECT_FALSE(icon_->Box2D()->Enabled());
    for (Node* m : {giver_->TMark(), giver_->EMark(), giver_->QMark(), giver_->WMark()}) {
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->ActiveSelf()) << m->Name() << ": the task's creation hook hides every mark";
    }
    EXPECT_EQ(giver_->GetNode()->LocalPosition().z, -2) << "the giver stands in front";

    int taps = 0;
    own_->SetL_ClickAction(engine::Action::From([&] { ++taps; }));
    // The click goes to the icon, but the counter hangs on the giver's own area, which proves that
    // the tap is passed on.
    icon_->Click(false);
    EXPECT_EQ(taps, 1);
}

TEST_F(AT_TriggerElementTest, OfferThenStartSwapsTheOfferMarkForTheRunningMark) {
    giver_->InitTriggerState(Souvenir(0), Issue(0), true);
    EXPECT_TRUE(giver_->TMark()->ActiveSelf());
    EXPECT_TRUE(icon_->Box2D()->Enabled());
    EXPECT_EQ(giver_->info.Get(), Issue(0));

    giver_->TriggerGame();
    EXPECT_TRUE(giver_->isTrigger);
    EXPECT_TRUE(giver_->EMark()->ActiveSelf());
    // The mark is active at once but starts at scale 0, so ActiveSelf alone does not tell whether
    // the player can see it.
    EXPECT_EQ(Scale(giver_->EMark()), 0);
    StepSeconds(0.25);
    EXPECT_NEAR(Scale(giver_->EMark()), 1, 1e-4);
    EXPECT_NEAR(Scale(giver_->TMark()), 0, 1e-4);
    EXPECT_TRUE(giver_->TMark()->ActiveSelf()) << "the offer mark shrinks but stays active";

    // Closing the offer mark of a started giver keeps the head icon tappable.
    giver_->CloseTMark();
    EXPECT_TRUE(icon_->Box2D()->Enabled());
}

// Before the start, the icon has no use without the offer mark, so its box is switched off; once
// the task is running, the same call leaves the box on.
TEST_F(AT_TriggerElementTest, ClosingTheOfferMarkBeforeTheStartSilencesTheHeadIcon) {
    giver_->InitTriggerState(Souvenir(0), Issue(0), true);
    giver_->CloseTMark();
    EXPECT_EQ(Scale(giver_->TMark()), 0);
    EXPECT_TRUE(giver_->TMark()->ActiveSelf());
    EXPECT_FALSE(icon_->Box2D()->Enabled());
}

TEST_F(AT_TriggerElementTest, InitialisingAgainLeavesAClosedOfferMarkClosed) {
    giver_->InitTriggerState(Souvenir(0), Issue(0), true);
    giver_->CloseTMark();
    // A second initialisation activates the mark but does not reset its scale, so a mark closed
    // earlier stays invisible.
    giver_->InitTriggerState(Souvenir(0), Issue(0), true);
    EXPECT_TRUE(giver_->TMark()->ActiveSelf());
    EXPECT_EQ(Scale(giver_->TMark()), 0) << "shown keeps the closed scale";
}

TEST_F(AT_TriggerElementTest, FailureMakesTheFailureLineTheGiversLine) {
    struct Case {
        std::string failStr;
        std::string line;
    };
    // An empty failure text falls back to the built-in line; any other text is used as given.
    for (const Case& c : {Case{"", "下次再来帮我把！"}, Case{"算了吧", "算了吧"}}) {
        SCOPED_TRACE(c.line);
        giver_->InitTriggerState(Souvenir(0), Issue(0), true);
        giver_->TriggerGame();
        StepSeconds(0.25);
        int taps = 0;
        own_->SetL_ClickAction(engine::Action::From([&] { ++taps; }));

        giver_->TaskEnd(false, c.failStr);
        EXPECT_FALSE(own_->Box2D()->Enabled());
        // The counter bound above must stay at 0: this tap falls between the end of the task and
        // the binding of the failure line.
        own_->Click(false);
        EXPECT_EQ(taps, 0) << "the giver's actions are removed at once";
        // At 0.1 s the running mark is still shrinking and the old line stands; at 0.25 s the mark
        // is off, the line has changed and the box is on again.
        StepSeconds(0.1);
        EXPECT_NE(giver_->chatStr, c.line) << "the line changes when the running mark is gone";
        StepSeconds(0.15);
        EXPECT_EQ(giver_->chatStr, c.line);
        EXPECT_FALSE(giver_->EMark()->ActiveSelf());
        EXPECT_TRUE(giver_->WMark()->ActiveSelf());
        EXPECT_TRUE(own_->Box2D()->Enabled()) << "the giver now says its failure line";
        EXPECT_EQ(own_->clickAction.Count(), 1u);
        StepSeconds(0.25);
        EXPECT_NEAR(Scale(giver_->WMark()), 1, 1e-4);
        // The scene is not reloaded between the cases, so the giver's line is put back by hand for
        // the next one.
        giver_->chatStr = "giver line";
    }
}

TEST_F(AT_TriggerElementTest, SuccessBindsTheRewardTapOnlyAfterTheMarkChange) {
    giver_->InitTriggerState(Souvenir(0), Issue(0), true);
    giver_->TriggerGame();
    StepSeconds(0.25);
    giver_->TaskEnd(true, "下次再来帮我把！");
    EXPECT_FALSE(own_->Box2D()->Enabled());
    EXPECT_TRUE(giver_->QMark()->ActiveSelf());
    EXPECT_EQ(Scale(giver_->QMark()), 0);
    // The running mark shrinks and the reward mark grows before the tap is bound: at 0.3 s the box
    // is still off, at 0.45 s it is on with one action. An earlier binding would let the player
    // take the reward in the middle of the change.
    StepSeconds(0.3);
    EXPECT_FALSE(own_->Box2D()->Enabled()) << "the reward mark is still popping in";
    StepSeconds(0.15);
    EXPECT_TRUE(own_->Box2D()->Enabled());
    EXPECT_NEAR(Scale(giver_->EMark()), 0, 1e-4);
    EXPECT_NEAR(Scale(giver_->QMark()), 1, 1e-4);
    EXPECT_EQ(own_->clickAction.Count(), 1u) << "the tap now opens the reward bubble";

    // No reward bubble can be had here (no pools): the giver stays tappable.
    own_->Click(false);
    EXPECT_TRUE(log_.Contains("奖励气泡打开失败:Giver0"));
    // A reward bubble that fails to open must not lock the giver, or the player could not try
    // again.
    EXPECT_TRUE(own_->Box2D()->Enabled());
    EXPECT_EQ(giver_->model.Get(), nullptr);
}

TEST_F(AT_TriggerElementTest, AfterTheRewardTheHeadIconGoes) {
    giver_->InitTriggerState(Souvenir(0), Issue(0), true);
    giver_->TaskFinish();  // no reward bubble open: the close step runs directly
    EXPECT_FALSE(giver_->QMark()->ActiveSelf());
    EXPECT_TRUE(own_->Box2D()->Enabled()) << "plain chat with its own line";
    // The quest mark goes at once, while the node that holds the head icon is switched off a
    // little later, within 0.3 s.
    StepSeconds(0.3);
    EXPECT_FALSE(giver_->TaskIconPos()->ActiveSelf());
    EXPECT_EQ(giver_->model.Get(), nullptr);
}

TEST_F(AT_TriggerElementTest, AllMarksGoInAndOutTogether) {
    int done = 0;
    giver_->SetAllMark(true, [&] { ++done; });
    for (Node* m : {giver_->TMark(), giver_->EMark(), giver_->QMark(), giver_->WMark()})
        EXPECT_TRUE(m->ActiveSelf());
    StepSeconds(0.25);
    // Four marks animate, yet the callback runs once for the whole group.
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(Scale(giver_->WMark()), 1, 1e-4);
    giver_->SetAllMark(false, [&] { ++done; });
    StepSeconds(0.25);
    EXPECT_EQ(done, 2);
    // Hiding all marks also deactivates them, unlike CloseTMark, which only sets the scale to 0.
    for (Node* m : {giver_->TMark(), giver_->EMark(), giver_->QMark(), giver_->WMark()})
        EXPECT_FALSE(m->ActiveSelf());
}

// The callback runs at once, with no time stepped, because there is nothing to animate. Steps that
// wait for a mark change would otherwise stop on a giver that lacks that mark.
TEST_F(AT_TriggerElementTest, AMissingMarkStillRunsItsCallback) {
    engine::DestroyImmediate(giver_->WMark());
    int done = 0;
    giver_->SetMarkState(giver_->WMark(), true, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
