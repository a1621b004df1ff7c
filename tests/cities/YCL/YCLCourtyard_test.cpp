// The courtyard's four tasks through the shipped scene: the blinking finds
// with the bubble choice, the ten-slot wheel, the turning windmills and the
// lanterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cities/YCL/AT_IssueTask_BDXO_YCL.h"
#include "cities/YCL/AT_IssueTask_FZZS_YCL.h"
#include "cities/YCL/AT_IssueTask_JZY_YCL.h"
#include "cities/YCL/AT_IssueTask_ZZMOT_YCL.h"
#include "cities/YCL/AT_TaskItem_JZY_YCL.h"
#include "cities/YCL/TC_Game3_FZZS_YCL.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "level/popups/FailIsAddTimeTC.h"
#include "tests/cities/YCL/YCLCourtyardFixture.h"

namespace {

using yclcourtyard::CourtyardTest;

// ---- the wheel ------------------------------------------------------------------------

TEST(YCLWheelSlot, AnAngleSelectsTheSlotWithinHalfADegreeBelowIt) {
    // A slot is 36 degrees wide and begins half a degree early, so a wheel that stops just short
    // of a boundary still counts as having reached it. 35.6 gives slot 1 and 35.4 slot 0; 359.6
    // wraps round to slot 0 while 359.4 is still slot 9. Negative angles and angles beyond a full
    // turn are brought into one turn first: -216 is 144, which is slot 4.
    struct Case {
        float degrees;
        int slot;
    };
    const std::vector<Case> cases = {
        {0, 0},    {359.6f, 0}, {359.4f, 9}, {35.6f, 1},  {35.4f, 0},  {144, 4},
        {-216, 4}, {-180, 5},   {-0.2f, 0},  {720.3f, 0}, {323.9f, 9}, {-1e-4f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TC_Game3_FZZS_YCL::SlotOf(c.degrees), c.slot) << c.degrees;
    EXPECT_EQ(TC_Game3_FZZS_YCL::TimeText(19), "19");
    EXPECT_EQ(TC_Game3_FZZS_YCL::TimeText(9), "09");
    EXPECT_EQ(TC_Game3_FZZS_YCL::TimeText(0), "00");
}

const std::string kWheel = "TC_Game3_FZZS_YCL/main/";

class YCLCourtyardWheel : public CourtyardTest {
protected:
    void SetUp() override {
        CourtyardTest::SetUp();
        task_ = Get<AT_IssueTask_FZZS_YCL>("task_2");
        panel_ = Get<TC_Game3_FZZS_YCL>("TC_Game3_FZZS_YCL");
        ASSERT_TRUE(task_ && panel_);
    }
    // Fails the test if the wheel does not appear, so it is only for use once the task has been
    // given; the check before that taps the item directly.
    void Open() {
        ASSERT_TRUE(TapOn(Item(2, 0)));
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kWheel + "yuan"));
    }
    // One turn, pressed and waited for; the slot the wheel stopped at.
    int Turn(bool left) {
        // EXPECT_TRUE and not ASSERT_TRUE, because a fatal assertion cannot be used in a function
        // that returns a value. The wait runs slightly past the turn, so the slot is read at rest.
        EXPECT_TRUE(PressAt(kWheel + (left ? "btn_Left" : "btn_Right")));
        StepSeconds(TC_Game3_FZZS_YCL::kTurnSeconds + 0.05);
        return panel_->CurrentSlot();
    }
    // Asks for both the game's flag and what the player sees: the slot's image must be at nearly
    // full red. A missing image counts as unlit, so the two cannot drift apart unnoticed.
    bool Lit(int slot) const {
        engine::Image* img = panel_->ima[static_cast<size_t>(slot)].Get();
        return panel_->isCorrect[static_cast<size_t>(slot)] && img && img->GetColor().r > 0.99f;
    }
    int LitCount() const {
        int n = 0;
        for (int s = 0; s < TC_Game3_FZZS_YCL::kSlots; ++s) n += Lit(s) ? 1 : 0;
        return n;
    }
    // From slot 0: the ten turns that light every slot, with where each stops.
    struct Step {
        bool left;
        int slot;
    };
    // A left turn moves four slots on and a right turn five. Left turns alone from slot 0 only
    // reach 4, 8, 2, 6 and 0, the even slots, so one right turn from 0 to 5 switches to the odd
    // ones, and four more left turns light 9, 3, 7 and 1. No slot is visited twice, which is why
    // ten turns are enough.
    const std::vector<Step> kTenTurns = {{true, 4},  {true, 8}, {true, 2}, {true, 6}, {true, 0},
                                         {false, 5}, {true, 9}, {true, 3}, {true, 7}, {true, 1}};

    AT_IssueTask_FZZS_YCL* task_ = nullptr;
    TC_Game3_FZZS_YCL* panel_ = nullptr;
};

TEST_F(YCLCourtyardWheel, TheItemOpensTheWheelAndTenTurnsLightEverySlotAndWin) {
    Tap(Item(2, 0));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kWheel + "yuan")) << "the wheel opens only once the task is given";
    Ask(2, 0.2);
    Open();
    EXPECT_EQ(panel_->CurrentSlot(), 0);
    EXPECT_EQ(LitCount(), 0) << "the starting slot is not lit before a turn stops there";
    EXPECT_TRUE(panel_->isPlay);

    // Each round looks twice: halfway through the turn, when both buttons must refuse the press,
    // and after 1.05 s, when the wheel rests. The lit count must be exactly k + 1, so lighting an
    // extra slot fails as well as missing one.
    for (size_t k = 0; k < kTenTurns.size(); ++k) {
        ASSERT_TRUE(PressAt(kWheel + (kTenTurns[k].left ? "btn_Left" : "btn_Right")));
        StepSeconds(0.5);
        EXPECT_FALSE(PressAt(kWheel + "btn_Left")) << "no press while the wheel turns";
        EXPECT_FALSE(PressAt(kWheel + "btn_Right"));
        StepSeconds(0.55);
        EXPECT_EQ(panel_->CurrentSlot(), kTenTurns[k].slot) << "turn " << k;
        EXPECT_TRUE(Lit(kTenTurns[k].slot)) << "turn " << k;
        EXPECT_EQ(LitCount(), static_cast<int>(k) + 1);
    }
    EXPECT_FALSE(panel_->isPlay);
    EXPECT_FALSE(BoxOn(Item(2, 0))) << "the won game's item opens nothing more";
    EXPECT_FALSE(Success()->IsOpen()) << "a win by play shows no success pop-up";
    StepSeconds(0.2);
    EXPECT_FALSE(task_->IsTaskOver()) << "the panel closes 0.3 s after the last turn";
    StepSeconds(0.2);
    EXPECT_TRUE(task_->IsTaskOver());
    StepSeconds(0.4);
    EXPECT_FALSE(ShownAt(kWheel + "yuan"));
    TakeReward(2, 1.5);
    EXPECT_TRUE(Taken(2));
}

// After the time-out the turns still move the wheel and light the slots, all ten of them, yet the
// task must not complete. This separates having every slot lit from winning, which isEnd blocks
// until the retry clears it.
TEST_F(YCLCourtyardWheel, AfterATimeOutNoTurnWinsUntilTheRetryWhichStartsTheSlotsAfresh) {
    Ask(2, 0.2);
    Open();
    EXPECT_EQ(Turn(true), 4);
    StepSeconds(20);
    ASSERT_TRUE(panel_->isEnd);
    EXPECT_EQ(panel_->textTime->GetText(), "00");
    for (const Step& s : kTenTurns) Turn(s.left);
    EXPECT_EQ(LitCount(), 10);
    StepSeconds(0.5);
    EXPECT_FALSE(task_->IsTaskOver()) << "a time-out ends the attempt";

    EXPECT_EQ(CloseFailure(), Text(TC_Game3_FZZS_YCL::kFailText));
    AnswerAgain(true);
    EXPECT_FALSE(panel_->isEnd);
    EXPECT_TRUE(panel_->isPlay);
    EXPECT_EQ(LitCount(), 0);
    EXPECT_FLOAT_EQ(panel_->finishTime, TC_Game3_FZZS_YCL::kGameSeconds);
    EXPECT_TRUE(ShownAt(kWheel + "btn_Skip"));
    // The wheel kept its angle: four slots on from the first turn, then the
    // ten turns, which end one slot on from where they start.
    const int start = panel_->CurrentSlot();
    ASSERT_EQ(start, 5);
    // The same turns work from any starting slot, since each moves a fixed number of slots. From
    // slot 5 the first left turn stops at (4 + 5) % 10 = 9.
    for (const Step& s : kTenTurns) EXPECT_EQ(Turn(s.left), (s.slot + start) % 10);
    StepSeconds(0.5);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(FailReported(2));
}

// The game's state outlives the panel's closing: the lit slot, the wheel's angle and the remaining
// time are all found again on reopening. Only a lost game that is given up closes it for good and
// takes the item's taps away.
TEST_F(YCLCourtyardWheel, ClosingPausesTheGameAndGivingUpFailsAndLocksTheItem) {
    Ask(2, 0.2);
    Open();
    Turn(true);
    StepSeconds(2);
    const float left = panel_->finishTime;
    EXPECT_LT(left, TC_Game3_FZZS_YCL::kGameSeconds);
    ASSERT_TRUE(PressAt(kWheel + "btn_Close"));
    StepSeconds(10);
    EXPECT_FLOAT_EQ(panel_->finishTime, left) << "the countdown pauses while closed";
    Open();
    EXPECT_TRUE(Lit(4)) << "reopening goes on with the same game";
    EXPECT_EQ(panel_->CurrentSlot(), 4);
    StepSeconds(3);
    EXPECT_LT(panel_->finishTime, left);

    // An ad that is not watched to the end must leave the game running, and the 20 s wait further
    // down then depends on the countdown still going.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kWheel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->isPlay) << "a failed ad changes nothing";

    StepSeconds(20);
    EXPECT_EQ(CloseFailure(), Text(TC_Game3_FZZS_YCL::kFailText));
    AnswerAgain(false);
    StepSeconds(0.5);
    EXPECT_TRUE(FailReported(2));
    EXPECT_FALSE(ShownAt(kWheel + "yuan"));
    EXPECT_FALSE(BoxOn(Item(2, 0)));
}

// The skip ends differently from a win by play: the success pop-up opens at once and the task
// completes only after it has closed. isEnd is set and the skip button hidden already while the
// pop-up is up.
TEST_F(YCLCourtyardWheel, AWatchedSkipLightsEverySlotAndWinsThroughTheSuccessPopUp) {
    Ask(2, 0.2);
    Open();
    ASSERT_TRUE(ShownAt(kWheel + "btn_Skip"));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kWheel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return panel_->isEnd; }, 2));
    EXPECT_FALSE(ShownAt(kWheel + "btn_Skip"));
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(task_->IsTaskOver()) << "the task completes once the pop-up has closed";
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kWheel + "yuan"));
    EXPECT_FALSE(BoxOn(Item(2, 0)));
    TakeReward(2, 1.5);
    EXPECT_TRUE(Taken(2));
}

// ---- the windmills ------------------------------------------------------------------

float Turned(engine::Node* n) {
    // fmod keeps the sign of its argument, so a clockwise turn to -90 comes out as -90 and is
    // lifted to 270. The result lies from 0 up to 360.
    float z = std::fmod(n->LocalEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    return z;
}

class YCLCourtyardTurning : public CourtyardTest {};

// An item is solved at two quarter turns exactly, not at two or more. Item 0 is turned four times
// and is back at 0, so it alone keeps the task open after the others are done, and it needs two
// further turns to finish.
TEST_F(YCLCourtyardTurning, TwoQuarterTurnsOfEveryItemCompleteAndFourComeBack) {
    auto* task = Get<AT_IssueTask_ZZMOT_YCL>("task_3");
    ASSERT_TRUE(task);
    const int n = static_cast<int>(task->ATelements.size());
    ASSERT_GE(n, 2);
    Ask(3, 0.2);
    engine::Node* first = At(Item(3, 0));

    // A tap while it turns does nothing.
    Tap(Item(3, 0));
    StepSeconds(0.5);
    Tap(Item(3, 0));
    StepSeconds(0.6);
    EXPECT_EQ(task->Quarters(0), 1);
    EXPECT_NEAR(Turned(first), 270.0f, 0.01f) << "a quarter turn clockwise";

    // Four turns bring it back to where it started.
    for (int t = 0; t < 3; ++t) {
        Tap(Item(3, 0));
        StepSeconds(1.05);
    }
    EXPECT_EQ(task->Quarters(0), 0);
    // An angle back at its start may read 0.001 or 359.999. Adding half a degree before the wrap
    // turns both into about 0.5, so either passes.
    EXPECT_NEAR(std::fmod(Turned(first) + 0.5f, 360.0f), 0.5f, 0.01f);

    for (int i = 1; i < n; ++i)
        for (int t = 0; t < 2; ++t) {
            Tap(Item(3, i));
            StepSeconds(1.05);
        }
    EXPECT_FALSE(task->IsTaskOver()) << "the first one stands at its start again";
    Tap(Item(3, 0));
    StepSeconds(1.05);
    EXPECT_FALSE(task->IsTaskOver());
    Tap(Item(3, 0));
    StepSeconds(1.05);
    ASSERT_TRUE(task->IsTaskOver());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(Turned(At(Item(3, i))), 180.0f, 0.01f) << i;
    // Completed: no tap turns an item any more.
    Tap(Item(3, 1));
    StepSeconds(1.05);
    EXPECT_EQ(task->Quarters(1), 2);
    TakeReward(3, 1.5);
    EXPECT_TRUE(Taken(3));
}

// ---- the lanterns -------------------------------------------------------------------

class YCLCourtyardLanterns : public CourtyardTest {
protected:
    void SetUp() override {
        CourtyardTest::SetUp();
        task_ = Get<AT_IssueTask_BDXO_YCL>("task_4");
        ASSERT_TRUE(task_);
        n_ = static_cast<int>(task_->denglongPos.size());
        // The tests below hand Arrange lists of four places, so any other number of lanterns would
        // not fit them.
        ASSERT_EQ(n_, 4);
        // Home places, read back through the shuffle: lantern correctIndex[i]
        // came from where lantern i now stands.
        home_.resize(static_cast<size_t>(n_));
        for (int i = 0; i < n_; ++i)
            home_[static_cast<size_t>(task_->correctIndex[i])] = task_->startDengLongPos[i];
    }
    engine::Node* L(int i) const { return task_->denglongPos[static_cast<size_t>(i)].Get(); }
    bool AtHome(int i, int h) const {
        const engine::Vec3 p = L(i)->LocalPosition(), q = home_[static_cast<size_t>(h)];
        // Only x and y decide, with a small tolerance. A lantern keeps its own z when Arrange
        // moves it, so comparing z could reject one that hangs in the right place.
        return std::fabs(p.x - q.x) < 1e-4f && std::fabs(p.y - q.y) < 1e-4f;
    }
    int HomeCount() const {
        int k = 0;
        for (int i = 0; i < n_; ++i) k += AtHome(i, i) ? 1 : 0;
        return k;
    }
    // Lantern i hung on home place place[i], as a shuffle would leave it.
    void Arrange(const std::vector<int>& place) {
        task_->correctIndex = place;
        task_->clickIndex.clear();
        for (int i = 0; i < n_; ++i) {
            task_->clickIndex.push_back(i);
            const engine::Vec3 z = L(i)->LocalPosition();
            const engine::Vec3 h = home_[static_cast<size_t>(place[static_cast<size_t>(i)])];
            L(i)->SetLocalPosition({h.x, h.y, z.z});
        }
    }
    // The first tap selects and the second swaps. The frame after them lets the scene run once
    // before the caller looks at the result.
    void Swap(int a, int b) {
        Tap(Item(4, a));
        Tap(Item(4, b));
        StepFrames(1);
    }
    std::string Look(int i) {
        engine::SpritePtr s = Get<AT_TaskItem>(Item(4, i))->ElementSprite();
        return s ? s->Name() : std::string();
    }

    AT_IssueTask_BDXO_YCL* task_ = nullptr;
    int n_ = 0;
    std::vector<engine::Vec3> home_;
};

// The shuffle is random, so one good result proves little; 200 rounds, each starting with all
// lanterns home, make a shuffle that can leave them there likely to show. Each result must be a
// permutation, differ from the solved order, and match where the nodes really hang.
TEST_F(YCLCourtyardLanterns, TheShuffleNeverLeavesEveryLanternHome) {
    EXPECT_LT(HomeCount(), n_) << "the level's own shuffle";
    for (int round = 0; round < 200; ++round) {
        Arrange({0, 1, 2, 3});
        task_->RandDengLong();
        std::vector<int> seen(task_->correctIndex);
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(seen, (std::vector<int>{0, 1, 2, 3})) << "a permutation";
        ASSERT_LT(HomeCount(), n_) << "round " << round;
        for (int i = 0; i < n_; ++i) EXPECT_TRUE(AtHome(i, task_->correctIndex[i]));
    }
    // Lanterns that all hang on one place cannot be shuffled; the draw gives up.
    for (int i = 0; i < n_; ++i) L(i)->SetLocalPosition(home_[0]);
    task_->RandDengLong();
    EXPECT_EQ(task_->correctIndex, (std::vector<int>{0, 1, 2, 3}));
}

// Lanterns 0 and 1 start exchanged, so an unintended swap during the two taps on lantern 0 would
// show in its position. lastDengLong must be empty afterwards; otherwise the next tap would count
// as the second half of a swap.
TEST_F(YCLCourtyardLanterns, TappingTheSelectedLanternAgainLetsItGo) {
    Ask(4, 0.2);
    Arrange({1, 0, 2, 3});
    const engine::Vec3 before = L(0)->LocalPosition();
    Tap(Item(4, 0));
    EXPECT_EQ(Look(0), "YCL_LanternSel0");
    Tap(Item(4, 0));
    EXPECT_EQ(Look(0), "YCL_Lantern0");
    EXPECT_FALSE(task_->lastDengLong);
    EXPECT_FLOAT_EQ(L(0)->LocalPosition().x, before.x) << "no swap";
    Swap(1, 0);
    EXPECT_EQ(Look(1), "YCL_Lantern1") << "the selected one shows plain after the swap";
    EXPECT_TRUE(task_->IsTaskOver()) << "one swap hung both home";
}

TEST_F(YCLCourtyardLanterns, SolvedExactlyWhenEveryLanternHangsHome) {
    Ask(4, 0.2);
    // A three-cycle: lantern 0 on place 1, 1 on 2, 2 on 0.
    Arrange({1, 2, 0, 3});
    // Lantern 0 gets place 0 and lantern 2 gets place 1, leaving lanterns 1 and 2 exchanged. Two
    // are still away from home, so the task goes on, and an unfinished arrangement is not a loss
    // either. The swap of 1 and 2 then solves it.
    Swap(0, 2);
    EXPECT_TRUE(AtHome(0, 0));
    EXPECT_TRUE(AtHome(2, 1));
    EXPECT_FALSE(task_->IsTaskOver());
    EXPECT_FALSE(task_->isGameOver());
    Swap(1, 2);
    EXPECT_EQ(HomeCount(), n_);
    EXPECT_TRUE(task_->IsTaskOver());
    for (int i = 0; i < n_; ++i) EXPECT_FALSE(BoxOn(Item(4, i)));
    TakeReward(4, 1.5);
    EXPECT_TRUE(Taken(4));
}

// ---- the blinking finds ----------------------------------------------------------------

class YCLCourtyardBlinking : public CourtyardTest {
protected:
    void SetUp() override {
        CourtyardTest::SetUp();
        task_ = Get<AT_IssueTask_JZY_YCL>("task_1");
        ASSERT_TRUE(task_);
        ASSERT_EQ(task_->ATelements.size(), 8u);
    }
    AT_TaskItem_JZY_YCL* B(int i) { return Get<AT_TaskItem_JZY_YCL>(Item(1, i)); }
    std::string Frame() {
        auto* sr = Get<engine::SpriteRenderer>("frame_1");
        return sr && sr->sprite ? sr->sprite->Name() : std::string();
    }
    // True only with both bubbles tappable, so its being false also covers one bubble left open.
    // Where both must be closed, the tests check them one by one.
    bool BubblesOpen() { return BoxOn("bubble_1_0") && BoxOn("bubble_1_1"); }
    void FindAll() {
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(TapOn(Item(1, i))) << i;
    }
    void WaitForChoice() {
        ASSERT_TRUE(StepUntil([&] { return task_->IsChoiceOpen(); }, 6));
        ASSERT_TRUE(BubblesOpen());
    }

    AT_IssueTask_JZY_YCL* task_ = nullptr;
};

// Items 0 and 2 start visible, 1 and 3 hidden, and each blink exchanges them. Visibility and taps
// are separate: before the first blink even the hidden items can be tapped. One found item is
// taken from each group, since the blink that would bring it back comes at a different time for
// each.
TEST_F(YCLCourtyardBlinking, ItemsFadeEverySevenSecondsAndAFoundOneStaysGone) {
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(BoxOn(Item(1, i))) << "nothing to tap before the task";
    EXPECT_NEAR(B(0)->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(B(1)->Alpha(), 0.0f, 1e-3f);
    Ask(1, 0.2);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(BoxOn(Item(1, i))) << "all take taps for 7 s";
    ASSERT_TRUE(TapOn(Item(1, 1)));  // out of view, still tappable
    ASSERT_TRUE(TapOn(Item(1, 2)));  // in view
    EXPECT_EQ(task_->nowCount, 2);
    StepSeconds(6.9);  // 7.1 s after the giver
    EXPECT_FALSE(BoxOn(Item(1, 0))) << "an item in view fades out";
    EXPECT_TRUE(BoxOn(Item(1, 3))) << "one out of view fades in";
    EXPECT_FALSE(BoxOn(Item(1, 1)));
    EXPECT_FALSE(BoxOn(Item(1, 2)));
    StepSeconds(1);
    EXPECT_NEAR(B(0)->Alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(B(3)->Alpha(), 1.0f, 1e-3f);
    // About 14.1 s have passed, just beyond the second blink at 14 s. Item 0 is tappable again at
    // once, while its fade is still running.
    StepSeconds(6);  // the second blink
    EXPECT_TRUE(BoxOn(Item(1, 0)));
    EXPECT_FALSE(BoxOn(Item(1, 3)));
    for (int found : {1, 2}) {
        EXPECT_FALSE(BoxOn(Item(1, found)));
        EXPECT_FALSE(ShownAt(Item(1, found) + "/main")) << "a found item never shows again";
        EXPECT_NEAR(B(found)->Alpha(), 0.0f, 1e-3f);
    }
    StepSeconds(7);
    EXPECT_FALSE(ShownAt(Item(1, 1) + "/main"));
    EXPECT_FALSE(ShownAt(Item(1, 2) + "/main"));
}

TEST_F(YCLCourtyardBlinking, NineFramesThenALostChoiceRetriedWins) {
    EXPECT_EQ(Frame(), "YCL_FindFrame0");
    Ask(1, 0.2);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(BubblesOpen()) << "no choice before the eighth find";
        ASSERT_TRUE(TapOn(Item(1, i)));
        EXPECT_EQ(Frame(), "YCL_FindFrame" + std::to_string(i + 1));
    }
    // sprIndex points to the next frame, so it is 9 when frame 8, the last of the nine, is on
    // show.
    EXPECT_EQ(task_->sprIndex, 9);
    EXPECT_FALSE(task_->isShowCount);
    EXPECT_EQ(task_->triggerChatStr, Text(AT_IssueTask_JZY_YCL::kChoiceText));
    WaitForChoice();
    // The slot's countdown stopped with the eighth find: no time-out offer.
    StepSeconds(static_cast<double>(task_->finishTime) + 5);
    EXPECT_FALSE(Popups()->GetFailIsAddTimeTC_YJTc()->isOpen);
    EXPECT_FALSE(task_->IsTaskOver());
    EXPECT_TRUE(task_->IsChoiceOpen());

    task_->tempRand = 0;  // a losing draw
    ASSERT_TRUE(TapOn("bubble_1_1"));
    EXPECT_FALSE(BoxOn("bubble_1_0")) << "one choice at a time";
    EXPECT_FALSE(BoxOn("bubble_1_1"));
    EXPECT_EQ(Get<AT_TaskItem>("bubble_1_1")->ElementSprite()->Name(), "YCL_ChoiceBubbleChosen");
    EXPECT_EQ(CloseFailure(), Text(AT_IssueTask_JZY_YCL::kFailText));
    AnswerAgain(true);
    EXPECT_TRUE(BubblesOpen());
    EXPECT_EQ(Get<AT_TaskItem>("bubble_1_1")->ElementSprite()->Name(), "YCL_ChoiceBubble1");
    // The retry sets the draw to the lowest winning value, so the second choice wins whichever
    // bubble is tapped.
    EXPECT_EQ(task_->tempRand, AT_IssueTask_JZY_YCL::kWinFrom);
    ASSERT_TRUE(TapOn("bubble_1_0"));
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(FailReported(1));
    TakeReward(1, 1.5);
    EXPECT_TRUE(Taken(1));
}

TEST_F(YCLCourtyardBlinking, AWinningDrawCompletesAtTheFirstChoice) {
    Ask(1, 0.2);
    FindAll();
    WaitForChoice();
    // The highest possible draw. With the losing draws 0 and kWinFrom - 1 and the winning kWinFrom
    // in the other tests, both ends of both ranges are covered.
    task_->tempRand = AT_IssueTask_JZY_YCL::kDraws - 1;
    ASSERT_TRUE(TapOn("bubble_1_1"));
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(Failure()->IsOpen());
    TakeReward(1, 1.5);
    EXPECT_TRUE(Taken(1));
}

// Uses the highest draw that still loses. After giving up, the 10 s wait is longer than one blink,
// so an item that was still blinking would have had time to become tappable again.
TEST_F(YCLCourtyardBlinking, GivingUpAfterALostChoiceFailsTheTask) {
    Ask(1, 0.2);
    FindAll();
    WaitForChoice();
    task_->tempRand = AT_IssueTask_JZY_YCL::kWinFrom - 1;
    ASSERT_TRUE(TapOn("bubble_1_0"));
    EXPECT_EQ(CloseFailure(), Text(AT_IssueTask_JZY_YCL::kFailText));
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(1));
    EXPECT_FALSE(BubblesOpen());
    StepSeconds(10);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(BoxOn(Item(1, i)));
}

// Closing the offer of more time turns the time-out into a failure. The blinking must stop with
// it: a blink switches the items' taps on again, so two more blink periods are waited out to show
// that none comes back. Item 0 is left out of the blinking check because it was found before.
TEST_F(YCLCourtyardBlinking, ASlotThatTimesOutStopsTheBlinking) {
    Ask(1, 0.2);
    ASSERT_TRUE(TapOn(Item(1, 0)));
    FailIsAddTimeTC* offer = Popups()->GetFailIsAddTimeTC_YJTc();
    ASSERT_TRUE(StepUntil([&] { return offer->isOpen; }, task_->finishTime + 5.0));
    offer->Z_BtnClick_CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(FailReported(1));
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(B(i)->IsBlinking()) << i;
    StepSeconds(AT_TaskItem_JZY_YCL::kBlinkSeconds * 2);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(BoxOn(Item(1, i))) << "a failed task takes no finds";
    EXPECT_FALSE(BubblesOpen());
}

}  // namespace
