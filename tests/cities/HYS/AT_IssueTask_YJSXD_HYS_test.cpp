// The colour tap game in its host panel through the shipped scene: the
// lights' flashing, ten hits in colour 1, the loss on colour 0 and the skip.
#include "cities/HYS/AT_IssueTask_YJSXD_HYS.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/HYS/AT_TaskItem_YSJXD_HYS.h"
#include "cities/HYS/TC_Game3_YJSXD_HYS.h"
#include "level/ElementContent.h"
#include "tests/cities/HYS/HYSShowsFixture.h"

namespace {

using T = AT_IssueTask_YJSXD_HYS;
using Light = AT_TaskItem_YSJXD_HYS;
const std::string kMain = "TC_Game3_YJSXD_HYS/main/";
const std::string kGiver = kMain + "giver_11";
constexpr int kSlot = 11;

std::string LightAt(int i) {
    return kMain + "lights/item_11_" + std::to_string(i);
}

// The set-up stops short of asking the giver, because asking starts the lights' waits and the
// timing test has to count from that tap.
class ColourTapTest : public hysshows::ShowsTest {
protected:
    void SetUp() override {
        ShowsTest::SetUp();
        task_ = Get<T>("task_11");
        panel_ = Get<TC_Game3_YJSXD_HYS>("TC_Game3_YJSXD_HYS");
        ASSERT_TRUE(task_ && panel_);
        lights_ = static_cast<int>(task_->ATelements.size());
        // The tests tap lights 0 and 1 by hand, so two are the least they can work with.
        ASSERT_GE(lights_, 2);
    }
    void Ask() {
        OpenAndAsk("light_stage_11", kMain, kSlot);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    Light* L(int i) { return Get<Light>(LightAt(i)); }
    // The lights held still, so that a test lights one by hand.
    void HoldLights() {
        for (int i = 0; i < lights_; ++i) L(i)->Stop();
        // A stopped light still finishes its flash, which lasts one second, so this wait leaves
        // all of them dark.
        StepSeconds(1.1);
    }
    // Light i shown in `colour` and tapped, as a flash would offer it.
    bool TapLit(int i, int colour) {
        // Colour 1 scores a hit and colour 0 loses the attempt. The colour is set before the tap,
        // which is judged by it.
        L(i)->colorIndex = colour;
        // A dark light has its collider off and takes no tap, so it is switched on by hand here.
        L(i)->ElementContent()->SetBoxState(true);
        return TapOn(LightAt(i));
    }
    // Counts the lights by their colliders, which are on only while a light is lit.
    int Lit() {
        int n = 0;
        for (int i = 0; i < lights_; ++i) n += BoxOn(LightAt(i)) ? 1 : 0;
        return n;
    }

    T* task_ = nullptr;
    TC_Game3_YJSXD_HYS* panel_ = nullptr;
    int lights_ = 0;
};

TEST_F(ColourTapTest, ALightFlashesAfterItsWaitForOneSecondAndAStopLetsTheFlashEnd) {
    Ask();
    for (int i = 0; i < lights_; ++i)
        for (int t : L(i)->randTime) {
            // The waits are whole seconds from kMinWait up to, but not including, kMaxWait.
            EXPECT_GE(t, Light::kMinWait);
            EXPECT_LT(t, Light::kMaxWait);
        }
    EXPECT_EQ(Lit(), 0) << "lights take taps only while lit";
    EXPECT_TRUE(ShownAt(kMain + "score"));
    EXPECT_TRUE(panel_->IsCloseLocked()) << "the player stays in the panel during the game";

    Light* first = L(0);
    const int wait = first->randTime[0];
    // With the 0.5 s already gone this stops 0.1 s before the flash is due, and the next step of
    // 0.2 s ends 0.1 s after its start.
    StepSeconds(wait - 0.6);  // the giver's tap started the wait 0.5 s ago
    EXPECT_FALSE(first->IsFlashing());
    StepSeconds(0.2);
    ASSERT_TRUE(first->IsFlashing());
    EXPECT_TRUE(BoxOn(LightAt(0)));
    EXPECT_EQ(first->index, 0);
    // Now 0.45 s into the flash, close to its middle, where the light must be more than half
    // visible.
    StepSeconds(0.35);
    EXPECT_GT(first->Alpha(), 0.5f);

    first->Stop();
    EXPECT_TRUE(first->isStop);
    EXPECT_TRUE(BoxOn(LightAt(0))) << "a flash under way finishes";
    // Brings the flash to 1.15 s, just past its full second.
    StepSeconds(0.7);
    EXPECT_FALSE(first->IsFlashing());
    EXPECT_FALSE(BoxOn(LightAt(0)));
    EXPECT_NEAR(first->Alpha(), 0.0f, 0.01f);
    // The index of the wait moves on when a flash ends, even for a light that was stopped during
    // it.
    EXPECT_EQ(first->index, 1);
    StepSeconds(6);
    EXPECT_FALSE(first->IsFlashing()) << "a stopped light stays idle";
}

TEST_F(ColourTapTest, TenHitsCompleteAndATapAfterTheEndChangesNothing) {
    Ask();
    HoldLights();
    for (int hit = 1; hit <= T::kHits; ++hit) {
        // The hits go round the lights, starting with light 1; with two lights the order is 1, 0,
        // 1 and so on.
        ASSERT_TRUE(TapLit(hit % lights_, 1));
        EXPECT_FALSE(BoxOn(LightAt(hit % lights_))) << "a lighting counts once";
        EXPECT_FALSE(TapOn(LightAt(hit % lights_)));
        EXPECT_EQ(task_->count, hit);
    }
    // Pins the number itself, which the loop over kHits alone would not do.
    EXPECT_EQ(task_->score->GetText(), "10");
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(task_->IsPlaying());
    for (int i = 0; i < lights_; ++i) EXPECT_TRUE(L(i)->isStop);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(panel_->IsCloseLocked());

    // A red light still fading after the win cannot fail the task.
    ASSERT_TRUE(TapLit(0, 0));
    StepSeconds(0.5);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_EQ(task_->count, T::kHits);

    TakeReward(kGiver, "souvenir_11", 1.5);
    EXPECT_TRUE(Taken(kSlot));
    EXPECT_FALSE(panel_->IsCloseLocked());
    EXPECT_TRUE(ShownAt(kMain + "btn_Close"));
}

TEST_F(ColourTapTest, ARedTapFailsAtOnceAndARetryStartsTheCountAgain) {
    Ask();
    HoldLights();
    // Nine hits, one short of the win. The same light can serve for all of them because TapLit
    // switches its collider on again each time.
    for (int hit = 0; hit < 9; ++hit) ASSERT_TRUE(TapLit(1, 1));
    ASSERT_TRUE(TapLit(0, 0));
    EXPECT_FALSE(task_->IsPlaying());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    // A second light still lit takes no tap: the attempt ended once.
    ASSERT_TRUE(TapLit(1, 1));
    EXPECT_EQ(task_->count, 9);
    // The failure pop-up has to be closed before the question about another attempt can be
    // answered.
    CloseFailure();
    AnswerAgain(true);
    EXPECT_TRUE(task_->IsPlaying());
    EXPECT_EQ(task_->count, 0);
    EXPECT_EQ(task_->score->GetText(), "0");
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    // The lights were stopped by hand and the retry must start them again; a light left stopped
    // would never flash and so offer nothing to tap.
    for (int i = 0; i < lights_; ++i) EXPECT_FALSE(L(i)->isStop);
}

TEST_F(ColourTapTest, GivingUpFailsTheTaskAndFreesThePanel) {
    Ask();
    HoldLights();
    ASSERT_TRUE(TapLit(0, 0));
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(ShownAt(kMain + "score"));
    // No souvenir follows a failed task, so the panel is freed without a reward being taken.
    EXPECT_FALSE(panel_->IsCloseLocked());
    EXPECT_TRUE(ShownAt(kMain + "btn_Close"));
}

TEST_F(ColourTapTest, AWatchedSkipCompletesAndTheSkipShowsOnReopeningOnlyWhileRunning) {
    Ask();
    StepSeconds(0.1);
    ASSERT_TRUE(ShownAt(kMain + "btn_Skip"));
    // The outcome is set before the press that shows the ad. The skipped ad comes first, to prove
    // that only a completed one ends the task.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTriggerTask) << "a failed ad changes nothing";
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    // The ad's result arrives some frames after the press, so the test waits for the task's end,
    // for 2 s at most.
    ASSERT_TRUE(StepUntil([&] { return !task_->isTriggerTask; }, 2));
    for (int i = 0; i < lights_; ++i) EXPECT_TRUE(L(i)->isStop);
    EXPECT_FALSE(FailReported(kSlot));
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    // The reward must be taken before the panel can be closed and reopened below, because the
    // close button stays locked until then.
    TakeReward(kGiver, "souvenir_11", 1.5);
    EXPECT_TRUE(Taken(kSlot));

    // Reopened after the end: no skip.
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    Tap("light_stage_11");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
}

}  // namespace
