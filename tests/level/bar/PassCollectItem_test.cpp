/*
 * Drives one or two bar slots through a task's timed life and checks the slot's own fields, texts
 * and node scales directly. Most cases load a scene and claim a slot through StartTask, then step
 * simulated frames, since pop-in, clock entry, colour changes and fills take time to land. The
 * add-time offer is observed through its endAC callback: set means the offer opened, and calling
 * it with true or false stands for the player's answer. Counting the task's time-outs separates a
 * real failure from a clock that merely stopped.
 */
#include "level/bar/PassCollectItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/level/bar/BarSceneFixture.h"

namespace {

using namespace bartest;

class PassCollectItemTest : public BarSceneTest {
protected:
    // A bar of two slots; task 0 runs for `seconds` (0: no limit).
    PassCollectItem* StartTask(int seconds) {
        Load(BarLayout{}.Slots(2).Tasks({seconds, 0}));
        bar_->Init();
        // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(bar_->ClickATTask(Task(0), "0/2"));
        return SlotAt(0);
    }
    // Steps whole frames until the slot's clock reads at most `seconds`, or
    // until it stops.
    void RunClockTo(PassCollectItem* s, float seconds) {
        // A clock that has not started looks the same as one that has stopped, so a cleared
        // isReduceTime ends the loop only after counting was seen. With -1 as the target the loop
        // normally ends on that stop. After 400 simulated seconds it gives up silently, so callers
        // must check the result themselves.
        bool counting = false;
        for (int i = 0; i < 60 * 400; ++i) {
            if (s->isReduceTime)
                counting = true;
            else if (counting)
                return;
            if (counting && s->setTime <= seconds) return;
            StepFrames(1);
        }
    }
    float ColourScale(PassCollectItem* s, int layer) {
        return s->obj_Colors.at(static_cast<size_t>(layer))->GetNode()->LocalScale().x;
    }
};

TEST_F(PassCollectItemTest, ATwentySecondClockTurnsYellowAndRedAtOnceAndOffersTimeBelowZero) {
    PassCollectItem* s = StartTask(20);
    EXPECT_FALSE(s->isReduceTime) << "the clock starts after the pop-in";
    StepSeconds(1.0);
    ASSERT_TRUE(s->isReduceTime);
    EXPECT_TRUE(s->isSetAni[0]);
    EXPECT_TRUE(s->isSetAni[1]);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ColourScale(s, 2), 0);
    EXPECT_FLOAT_EQ(ColourScale(s, 1), 0);
    EXPECT_FLOAT_EQ(ColourScale(s, 0), 1);

    RunClockTo(s, 0.5f);
    EXPECT_EQ(s->txt_Time->GetText(), "0s") << "the last second reads 0s";
    EXPECT_FALSE(offer_->endAC);
    RunClockTo(s, -1);
    EXPECT_FALSE(s->isReduceTime);
    EXPECT_EQ(s->txt_Time->GetText(), "0s");
    ASSERT_TRUE(offer_->endAC) << "the add-time offer opened";
    EXPECT_EQ(offer_->souID, 0);

    offer_->endAC(true);
    // The clock stands for about two seconds while time is added, so 2.05 s leaves it roughly 0.05
    // s into its new run: 179.95, inside the 0.1 tolerance.
    StepSeconds(2.05);
    EXPECT_TRUE(s->isReduceTime);
    EXPECT_NEAR(s->setTime, 180, 0.1) << "set to addTime, whatever was left";
    EXPECT_FALSE(s->isSetAni[0]);
    EXPECT_FLOAT_EQ(ColourScale(s, 2), 1) << "colours back to the start";
    EXPECT_EQ(Task(0)->timeOuts, 0);
}

TEST_F(PassCollectItemTest, ARefusedOfferFailsTheTaskAndFreesTheSlot) {
    PassCollectItem* s = StartTask(5);
    RunClockTo(s, -1);
    ASSERT_TRUE(offer_->endAC);
    offer_->endAC(false);
    EXPECT_EQ(Task(0)->timeOuts, 1);
    StepSeconds(0.45);
    EXPECT_TRUE(s->isCanUse);
    EXPECT_EQ(s->GetItemBase(), nullptr);
}

TEST_F(PassCollectItemTest, AnUntimedTaskNeverShowsAClock) {
    PassCollectItem* s = StartTask(0);
    StepSeconds(300);
    EXPECT_FALSE(s->isReduceTime);
    EXPECT_FLOAT_EQ(s->rect_Times->GetNode()->LocalScale().x, 0);
    EXPECT_FALSE(offer_->endAC);
    EXPECT_TRUE(log_.Contains("无限时任务"));
}

TEST_F(PassCollectItemTest, ATimeOutAfterTheLevelEndedFailsWithoutOffer) {
    PassCollectItem* s = StartTask(5);
    StepSeconds(1.0);
    bar_->isGameEnd = true;
    RunClockTo(s, -1);
    // RunClockTo returns on the very frame the clock stops; one more frame lets the failure go
    // through before it is checked.
    StepFrames(1);
    EXPECT_TRUE(log_.Contains("游戏结束直接失败!"));
    EXPECT_FALSE(offer_->endAC);
    EXPECT_EQ(Task(0)->timeOuts, 1);
}

TEST_F(PassCollectItemTest, ATimeOutWithTheSouvenirTakenCompletesTheSlot) {
    PassCollectItem* s = StartTask(5);
    CityData()->souvenirIsGet[0] = true;
    StepSeconds(7);
    EXPECT_TRUE(s->isItemComplete);
    EXPECT_FALSE(offer_->endAC);
    EXPECT_EQ(Task(0)->timeOuts, 0);
}

TEST_F(PassCollectItemTest, PopUpsAndAdsHoldTheClock) {
    PassCollectItem* s = StartTask(60);
    StepSeconds(1.0);
    bar_->BaseIDSetTimeState(0, true);
    const float held = s->setTime;
    StepSeconds(5);
    EXPECT_FLOAT_EQ(s->setTime, held);
    bar_->BaseIDSetTimeState(0, false);
    // No frame runs between closing the pop-up and starting the ad, so the clock cannot tick in
    // between and must still equal the held value exactly.
    bar_->ChangeIsSeeAdvState(true);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(s->setTime, held);
    bar_->ChangeIsSeeAdvState(false);
    StepSeconds(5);
    EXPECT_NEAR(s->setTime, held - 5, 0.05);
}

TEST_F(PassCollectItemTest, AStoppedOrTakenTaskNeverTimesOut) {
    // Finished within its pop-in: the clock that was on its way never starts.
    PassCollectItem* s = StartTask(5);
    bar_->FinishTask(0);
    StepSeconds(30);
    EXPECT_FALSE(s->isReduceTime);
    EXPECT_FALSE(offer_->endAC);
    EXPECT_EQ(Task(0)->timeOuts, 0);

    // Taken while counting, without a finish report.
    ASSERT_TRUE(bar_->ClickATTask(Task(1), "0/2"));
    // Task 1 was loaded without a limit, so claiming its slot started no clock; the limit is set
    // afterwards and the clock started by hand.
    Task(1)->finishTime = 5;
    PassCollectItem* s1 = SlotAt(1);
    s1->StartReduceTime(5);
    StepSeconds(1);
    ASSERT_TRUE(s1->isReduceTime);
    EXPECT_TRUE(bar_->GotAchieveItem(Task(1)));
    // With the level ended a time-out skips the offer and fails the task directly, so a clock
    // still running here would show up in timeOuts.
    bar_->isGameEnd = true;
    StepSeconds(30);
    EXPECT_TRUE(s1->isItemComplete);
    EXPECT_FALSE(s1->isCanUse);
    EXPECT_EQ(Task(1)->timeOuts, 0);
}

TEST_F(PassCollectItemTest, CountTextsFillTheSouvenirPicture) {
    struct Case {
        const char* count;
        float fill;
    };
    // 0/0 must give an empty picture instead of a division by zero, and it follows 2/2 so that the
    // fill really has to drop from 1. Text that is no fraction also fills nothing, yet is still
    // shown as it came.
    const std::vector<Case> cases = {
        {"1/2", 0.5f}, {"3/4", 0.75f}, {"2/2", 1}, {"0/0", 0}, {"abc", 0}};
    PassCollectItem* s = StartTask(0);
    for (const Case& c : cases) {
        s->ClickFlash(c.count);
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(s->img_shadowFillAmount->FillAmount(), c.fill) << c.count;
        EXPECT_EQ(s->txt_Count->GetText(), c.count);
    }
}

TEST_F(PassCollectItemTest, PicturesAreFittedIntoTheSlot) {
    struct Case {
        float w, h;
        engine::Vec2 size;
    };
    // The limit is 66 on either side with proportions kept: 100x50 scales by 0.66 to 66x33. A
    // picture that already fits, such as 40x30, is not enlarged.
    const std::vector<Case> cases = {{100, 50, {66, 33}},
                                     {50, 100, {33, 66}},
                                     {40, 30, {40, 30}},
                                     {66, 66, {66, 66}},
                                     {132, 132, {66, 66}}};
    Load(BarLayout{}.Slots(1));
    PassCollectItem* s = SlotAt(0);
    auto texture = std::make_shared<engine::Texture>(engine::Texture{"t.png", 256, 256});
    for (const Case& c : cases) {
        auto sprite =
            std::make_shared<engine::Sprite>("t:s", texture, engine::Rect{0, 0, c.w, c.h});
        EXPECT_EQ(s->GetSetSizeData(sprite), c.size) << c.w << "x" << c.h;
    }
    EXPECT_EQ(s->GetSetSizeData(nullptr), engine::Vec2(0, 0));
}

}  // namespace
