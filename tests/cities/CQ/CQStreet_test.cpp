// The street's two panels in the shipped scene: the queue-jumpers, whose
// queue closes up after each right tap (wave by wave), and the phone
// keypad, judged when the call key is pressed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cities/CQ/AT_IssueTask_LPZLH_CQ.h"
#include "cities/CQ/AT_IssueTask_SSQQ_CQ.h"
#include "cities/CQ/Game2_SSQQ_CQ.h"
#include "cities/CQ/Game3_LPZLH_CQ.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

using cqscene::CQSceneTest;

// ---- the queue ------------------------------------------------------------------

const std::string kQueue = "Game2_SSQQ_CQ";

// Opens the queue panel as a player would: the request at giver 1 triggers the task, and then a
// tap on CQ_Queue shows the panel. Each test therefore begins with the panel open and wave 0 under
// way.
class CQQueue : public CQSceneTest {
protected:
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_SSQQ_CQ>(1);
        panel_ = PanelOf<Game2_SSQQ_CQ>(kQueue);
        ASSERT_TRUE(task_ && panel_);
        Ask(1, 0.5);
        // Checked before the tap, so that a request which did not trigger the task is reported
        // here and not as a panel that failed to open.
        ASSERT_TRUE(task_->isTriggerTask);
        Tap("CQ_Queue");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kQueue));
    }
    std::string Person(int id) { return "queue/person_" + std::to_string(id); }
    // Gives the slot the person's node stands at, counted from 0 at the head of the queue. The
    // tests read -1 for someone who stands at no slot, such as a jumper still waiting at his
    // start.
    int SlotOf(int id) { return panel_->SlotOf(At(PanelPath(kQueue) + "/main/" + Person(id))); }
    // Presses the person once the wave has walked up (its taps on).
    bool TapPerson(int id) {
        auto* img = Get<engine::Image>(PanelPath(kQueue) + "/main/" + Person(id));
        // Waits up to 4 s for the image to take taps. If it stays off, the && leaves the press out
        // and the result is false, so a person who cannot be tapped fails the caller's ASSERT.
        return StepUntil([&] { return img->RaycastTarget(); }, 4) && PressIn(kQueue, Person(id));
    }

    AT_IssueTask_SSQQ_CQ* task_ = nullptr;
    Game2_SSQQ_CQ* panel_ = nullptr;
};

TEST_F(CQQueue, EachRightTapClosesTheQueueUpAsItsRuleSaysUntilTheFourWavesAreDone) {
    struct Step {
        int id;
        std::map<int, int> slots;  // person id -> slot once the queue has closed up
    };
    // Person n starts in slot n-1. Jumper 15 comes in at slot 1 and pushes the people from 2 on
    // back by one; his removal puts 2 back in slot 1 and 11 in slot 10. Once 16 is gone, 17 has
    // joined behind 11 in slot 11. Removing 18 leaves 19 in slot 10, between 10 and 11, and that
    // gap stays after 19 goes until the tap on 20 closes it.
    const std::vector<Step> steps = {
        {15, {{1, 0}, {2, 1}, {6, 5}, {11, 10}}},
        {16, {{4, 3}, {11, 10}, {17, 11}}},
        {18, {{7, 6}, {10, 9}, {11, 11}, {17, 12}, {19, 10}}},
        // After both jumpers of wave 2 slot 10 is free.
        {19, {{10, 9}, {11, 11}, {17, 12}}},
        {20, {{1, 0}, {11, 10}, {17, 11}, {21, 12}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        ASSERT_TRUE(TapPerson(s.id));
        EXPECT_FALSE(ShownAt(PanelPath(kQueue) + "/main/" + Person(s.id)));
        // The slots are read at 0.85 s, when the queue has closed up but the next wave has not yet
        // moved anyone. A longer step here would mix the two movements.
        StepSeconds(0.85);
        for (const auto& [id, slot] : s.slots) EXPECT_EQ(SlotOf(id), slot) << "person " << id;
        StepSeconds(0.15);  // the next wave sets off
    }
    // Five taps make four waves, because 18 and 19 belong to the same one; doTimes counts waves,
    // not taps.
    EXPECT_EQ(panel_->doTimes, 4);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5)) << "after the success pop-up";
    EXPECT_TRUE(PanelShown(kQueue)) << "the panel stays open";
    // During play a tap on a person who did not jump loses, so the people left in the open panel
    // must stop taking taps once the last wave is done.
    EXPECT_FALSE(Get<engine::Image>(PanelPath(kQueue) + "/main/" + Person(1))->RaycastTarget());
    EXPECT_FALSE(ShownAt(PanelPath(kQueue) + "/main/btn_Skip"));
}

TEST_F(CQQueue, WaveTwoTakesItsTwoJumpersInEitherOrder) {
    for (int id : {15, 16}) {
        ASSERT_TRUE(TapPerson(id));
        StepSeconds(1);
    }
    // The reverse of the order in the test above. The final slots must be the same, 11 in slot 11
    // and 17 in slot 12 with slot 10 free, and doTimes must reach 3 only through both taps.
    ASSERT_TRUE(TapPerson(19));
    StepSeconds(0.85);
    ASSERT_TRUE(TapPerson(18));
    StepSeconds(0.85);
    EXPECT_EQ(SlotOf(11), 11);
    EXPECT_EQ(SlotOf(17), 12);
    EXPECT_EQ(panel_->doTimes, 3);
}

TEST_F(CQQueue, ATapOnSomeoneWhoDidNotJumpLosesAndTheRetryStartsWaveZeroAgain) {
    ASSERT_TRUE(TapPerson(3));
    CloseFailureSaying(Game2_SSQQ_CQ::kFailText, Game2_SSQQ_CQ::kAgainText);
    // Accepting the retry has to restore the whole start state: no waves done, eleven points for
    // the starting queue and jumper 15 out of the line.
    AnswerAgain(true, 0.6);
    EXPECT_EQ(panel_->doTimes, 0);
    EXPECT_EQ(panel_->peoplePoints.size(), 11u);
    EXPECT_EQ(SlotOf(15), -1) << "back at its start";
    // Slot 1 is where 15 cuts in, so reaching it shows that wave 0 runs again from its beginning
    // and not from where the loss stopped it.
    ASSERT_TRUE(StepUntil([&] { return SlotOf(15) == 1; }, 4)) << "wave 0 again";
    EXPECT_TRUE(TapPerson(15));
}

TEST_F(CQQueue, TheLastArrivalJoinsTheEndOfTheQueueAndTappingHimLoses) {
    for (int id : {15, 16, 18, 19}) {
        ASSERT_TRUE(TapPerson(id)) << id;
        // After 18 the wave goes on with 19, so a short step is enough. The other taps each finish
        // a wave and need the full second for the next one to set off.
        StepSeconds(id == 18 ? 0.2 : 1);
    }
    // Person 21 arrives in the same wave as jumper 20 but goes to the end of the line, so tapping
    // him counts as a wrong tap although he is new.
    ASSERT_TRUE(TapPerson(21));
    CloseFailureSaying(Game2_SSQQ_CQ::kFailText, Game2_SSQQ_CQ::kAgainText);
    // Declining the retry is what reports the failure for slot 1 and closes the panel; accepting
    // it, as in the test before, keeps the panel in play.
    AnswerAgain(false, 0.6);
    EXPECT_TRUE(FailReported(1));
    EXPECT_FALSE(PanelShown(kQueue));
}

// ---- the keypad -----------------------------------------------------------------

const std::string kKeypad = "Game3_LPZLH_CQ";

// Opens the keypad through the bubble CQ_PaoPao_2/paopao, which is tapped after the request at
// giver 2 has triggered the task.
class CQKeypad : public CQSceneTest {
protected:
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_LPZLH_CQ>(2);
        panel_ = PanelOf<Game3_LPZLH_CQ>(kKeypad);
        ASSERT_TRUE(task_ && panel_);
        Ask(2, 3);
        ASSERT_TRUE(task_->isTriggerTask);
        ASSERT_TRUE(TapOn("CQ_PaoPao_2/paopao"));
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kKeypad));
    }
    // Presses keys: digits, 'D' delete, 'C' call.
    void Dial(const std::string& keys) {
        // Each key is followed by 0.35 s, the call key included, so a test that steps on after
        // Dial is already 0.35 s past the call. A failed ASSERT in here leaves only Dial, not the
        // test that called it.
        for (char k : keys) {
            const std::string key = k == 'D'   ? "key_del"
                                    : k == 'C' ? "key_call"
                                               : std::string("key_") + k;
            ASSERT_TRUE(PressIn(kKeypad, "keys/" + key)) << key;
            StepSeconds(0.35);
        }
    }
    bool Shown(const std::string& part) { return ShownAt(PanelPath(kKeypad) + "/main/" + part); }

    AT_IssueTask_LPZLH_CQ* task_ = nullptr;
    Game3_LPZLH_CQ* panel_ = nullptr;
};

TEST_F(CQKeypad, TheKeysEnterAtMostFourDigitsAndTheCallJudgesOnlyFour) {
    struct Case {
        const char* keys;
        std::vector<int> entered;
        bool judged;
    };
    const Case cases[] = {
        {"D", {}, false},
        {"37415", {3, 7, 4, 1}, false},
        {"374D", {3, 7}, false},
        {"37C", {3, 7}, false},
    };
    // The cases share one panel, so each ends by deleting whatever it entered. The fifth key of
    // "37415" is dropped, which leaves 3741, and in "374D" the delete takes back the 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Dial(c.keys);
        EXPECT_EQ(panel_->inputNums, c.entered);
        EXPECT_EQ(panel_->nowPos, static_cast<int>(c.entered.size()));
        EXPECT_TRUE(task_->isTriggerTask) << "nothing judged";
        if (std::string(c.keys).back() == 'C') {
            EXPECT_FALSE(Shown("btn_Skip"));
            EXPECT_FALSE(Shown("btn_Close")) << "a short call hides skip and close";
        }
        while (panel_->nowPos > 0) Dial("D");
    }
}

TEST_F(CQKeypad, AWrongNumberToastsAndFailsOnceAndTheRetryClearsTheDisplay) {
    Dial("3742C");
    // The trigger flag drops as soon as four digits are called, before the toast and the failure
    // pop-up; accepting the retry sets it again.
    EXPECT_FALSE(task_->isTriggerTask);
    StepSeconds(1.2);  // typed in, and the loss begun 1 s after the call
    EXPECT_EQ(Toast(), Text(Game3_LPZLH_CQ::kWrongToast));
    CloseFailureSaying(Game3_LPZLH_CQ::kFailText, Game3_LPZLH_CQ::kAgainText);
    AnswerAgain(true, 1.2);
    EXPECT_TRUE(task_->isTriggerTask);
    EXPECT_TRUE(panel_->inputNums.empty());
    EXPECT_TRUE(Shown("btn_Close"));
    // The right number on the same panel shows that the retry left the keypad usable, with no
    // digit of 3742 remaining in front.
    Dial("3741C");
    StepSeconds(1.2);
    EXPECT_EQ(Toast(), Game3_LPZLH_CQ::kCalledToast);
}

TEST_F(CQKeypad, TheRightNumberClosesThePanelAndTheDeliveryCompletesTheTask) {
    Dial("3741C");
    EXPECT_FALSE(Failure()->IsOpen());
    // With the 0.35 s from Dial this is 1.85 s after the call, just short of the 2 s at which the
    // panel closes; the next second takes it to 2.85 s.
    StepSeconds(1.5);
    EXPECT_TRUE(PanelShown(kKeypad));
    StepSeconds(1.0);
    EXPECT_FALSE(PanelShown(kKeypad)) << "2 s after the call";
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 5)) << "the basket arrives";
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    // The basket's sprite is compared after the task has ended, since the delivery is what changes
    // it to konglanzi.
    EXPECT_EQ(Get<engine::SpriteRenderer>("CQ_LanZi")->sprite, task_->konglanzi);
    TakeReward(2);
    EXPECT_TRUE(Taken(2));
}

TEST_F(CQKeypad, TheBubbleComesBackOnceAtTheFirstGiverTapAfterTheStart) {
    ASSERT_TRUE(PressIn(kKeypad, "btn_Close"));
    StepSeconds(0.5);
    engine::Node* bubble = At("CQ_PaoPao_2/paopao");
    task_->ClosePaopao();
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
    // SetUp's request is not counted, so this tap is the first one and only brings the bubble back
    // to full scale. The next tap finds the bubble there and plays the request.
    Ask(2, 0.4);
    EXPECT_EQ(task_->clickTimes, 1);
    EXPECT_FALSE(task_->isChatAni) << "no replay";
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 1);
    Ask(2, 0.4);
    EXPECT_TRUE(task_->isChatAni) << "later taps replay the request";
}

}  // namespace
