// Yunnan's ring switches (panel 0) on the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_MYXJ_YN.h"
#include "cities/YN/TC_Game0_MYXJ_YN.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

// Plays the ring panel: five switches, each with an up and a down button, fill fourteen rings
// between them. OpenRings gives the task, waits for the bubble beside the rings and taps it to
// open the panel. The tests follow the fill amounts, the lock on the buttons while rings fill, and
// the win at the fifth switch. A finished or timed-out task shrinks the bubble and closes the
// panel.
constexpr int kSlot = 3;
constexpr const char* kPanel = "TC_Game0_MYXJ_YN";
constexpr const char* kBubble = "yn_ring/bubble";

class YNRings : public ynscene::YNSceneTest {
protected:
    // Slot 3 given, its bubble up and tapped: the panel open.
    bool OpenRings() {
        task_ = Start<AT_IssueTask_MYXJ_YN>(kSlot);
        panel_ = Get<TC_Game0_MYXJ_YN>(Panel(kPanel));
        if (!task_ || !panel_) return false;
        StepSeconds(2.5);
        if (!BubbleUp()) return false;
        Tap(kBubble);
        StepSeconds(0.5);
        return PanelOpen(kPanel);
    }
    // A bubble that is still growing does not count; its scale has to be almost 1.
    bool BubbleUp() const { return At(kBubble)->LocalScale().x > 0.99f; }
    float Fill(int ring) const { return panel_->qvanImages[ring]->FillAmount(); }
    std::string Switch(int k, bool up) const {
        return "switch_" + std::to_string(k) + (up ? "/up" : "/down");
    }

    AT_IssueTask_MYXJ_YN* task_ = nullptr;
    TC_Game0_MYXJ_YN* panel_ = nullptr;
};

TEST_F(YNRings, EachSwitchFillsItsOwnRingsOnceInAnyOrderAndTheFifthWins) {
    // Two orders show that the win does not depend on the order. OpenRings loads a fresh scene for
    // each.
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3, 4}, {4, 2, 0, 3, 1}}) {
        SCOPED_TRACE(order[0]);
        ASSERT_TRUE(OpenRings());
        // Expected state of each ring, kept over the switches, so rings filled earlier must stay
        // full.
        std::vector<bool> filled(14, false);
        for (size_t n = 0; n < order.size(); ++n) {
            const int k = order[n];
            // Even turns use the up button and odd ones the down button, so both kinds are tried.
            ASSERT_TRUE(TapPanel(kPanel, Switch(k, n % 2 == 0)));
            EXPECT_FALSE(panel_->allButtons[0]->Interactable()) << "locked while rings fill";
            StepSeconds(0.55);
            for (int r : TC_Game0_MYXJ_YN::RingsOf(k)) filled[r] = true;
            // All fourteen are checked after each switch, so a ring filled by the wrong switch
            // fails too.
            for (int r = 0; r < 14; ++r)
                EXPECT_EQ(Fill(r) > 0.99f, filled[r]) << "switch " << k << " ring " << r;
            // The last switch wins the game, so the checks for a game still going on no longer
            // apply.
            if (n + 1 == order.size()) break;
            EXPECT_TRUE(panel_->allButtons[0]->Interactable());
            // A used switch ignores its other button too. A new fill would lock the buttons, so
            // their staying free shows that none began.
            TapPanel(kPanel, Switch(k, n % 2 != 0));  // its other button
            EXPECT_TRUE(panel_->allButtons[0]->Interactable()) << "it starts no fill";
            EXPECT_FALSE(Success()->IsOpen());
        }
        EXPECT_TRUE(Success()->IsOpen());
        ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 4));
        StepSeconds(0.5);
        EXPECT_FALSE(PanelOpen(kPanel));
        EXPECT_LT(At(kBubble)->LocalScale().x, 0.01f) << "the bubble went";
        EXPECT_FALSE(task_->isTriggerTask);
    }
}

TEST_F(YNRings, TheFirstGiverTapAfterTheGrantPopsTheBubbleLaterOnesReplayTheRequest) {
    Visit();
    EXPECT_FALSE(BubbleUp()) << "no bubble before the task";
    task_ = Get<AT_IssueTask_MYXJ_YN>(TaskPath(kSlot));
    Tap(Giver(kSlot));
    StepSeconds(0.35);
    EXPECT_TRUE(BubbleUp());
    StepSeconds(2.5);
    // The first tap gave the task and popped the bubble. This one brings clickTimes to 1 and
    // starts no chat; only the tap after it replays the request.
    Tap(Giver(kSlot));
    EXPECT_EQ(task_->clickTimes, 1);
    EXPECT_FALSE(task_->isChatAni) << "no chat";
    Tap(Giver(kSlot));
    EXPECT_TRUE(task_->isChatAni) << "the request replayed";
}

TEST_F(YNRings, ASkipFillsEveryRingAndATimeOutClosesTheBubbleAndThePanel) {
    ASSERT_TRUE(OpenRings());
    // The ad's result has to be set before the skip button is pressed.
    NextAd(engine::AdResult::Completed);
    StepSeconds(0.4);
    ASSERT_TRUE(PressAt(Panel(kPanel) + "/main/btn_Skip"));
    StepSeconds(0.9);
    for (int r = 0; r < 14; ++r) EXPECT_GT(Fill(r), 0.99f) << r;
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 4));

    ASSERT_TRUE(OpenRings());
    // Starts a fill that the time-out interrupts. The 0.6 s that follow are longer than a fill
    // takes, so a late end of it would be noticed.
    TapPanel(kPanel, Switch(0, true));
    task_->TaskTimeOut();
    StepSeconds(0.6);
    EXPECT_FALSE(PanelOpen(kPanel));
    EXPECT_LT(At(kBubble)->LocalScale().x, 0.01f);
    EXPECT_FALSE(Success()->IsOpen()) << "nothing wins after the time-out";
    // Even tapped at its old place, the bubble must not open the panel.
    Tap(kBubble);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel)) << "the trigger's tap is gone";
}

}  // namespace
