// Slot 5's chain of characters, whose last one waits hidden for the night,
// and slot 6's story, whose parts each wait for a morning of the clock,
// ending in the watch that must be left open for its 30 s.
#include <gtest/gtest.h>

#include <string>

#include "cities/HK/AT05_YGBH_HK.h"
#include "cities/HK/AT06_WJN_HK.h"
#include "cities/HK/TC0_AT6_HK.h"
#include "cities/HK/TC1_AT5_HK.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

// Plays two tasks of the loaded scene through taps and clock jumps, then reads the outcome from
// the task object, the bubbles and the panels. HKChainTest loads the scene inside its tests,
// because the list given to Finished comes before the load and differs between them; HKStoryTest
// does both in SetUp and keeps story_ for its tests. SetTime waits out the fade, so a change of
// day or night has taken effect when it returns.
class HKChainTest : public hkscene::HKSceneTest {};

TEST_F(HKChainTest, TheLastCharacterIsHiddenUntilTheChainReachesHerAtNight) {
    Finished({});
    LoadShipped();
    auto* chain = Get<AT05_YGBH_HK>(TaskPath(5));
    EXPECT_FALSE(ShownAt(Item(5, 4))) << "hidden at the load while unfinished";
    Ask(5);
    StepSeconds(2.1);
    EXPECT_TRUE(chain->IsReached(1)) << "the first character steps by herself";
    Tap(Item(5, 2));
    StepSeconds(0.2);
    EXPECT_FALSE(chain->IsReached(3)) << "out of turn: only her line";
    for (int k : {1, 2, 3}) {
        ASSERT_TRUE(TapOn(Item(5, k))) << k;
        StepSeconds(0.5);
    }
    EXPECT_TRUE(chain->IsReached(4));
    EXPECT_FALSE(ShownAt(Item(5, 4))) << "still day";
    SetTime(21, 0);
    EXPECT_TRUE(ShownAt(Item(5, 4)));
    SetTime(6, 0);
    EXPECT_TRUE(ShownAt(Item(5, 4))) << "not hidden again by day";
    ASSERT_TRUE(TapOn(Item(5, 4)));
    // The panel opens with a delay: still shut 2.4 s after the tap, open by 3.0 s.
    StepSeconds(2.4);
    EXPECT_FALSE(PanelOpen("TC1_AT5_HK"));
    StepSeconds(0.6);
    EXPECT_TRUE(PanelOpen("TC1_AT5_HK"));
}

TEST_F(HKChainTest, AVisitAfterTheChainShowsTheLastCharacter) {
    Finished({5});
    LoadShipped();
    EXPECT_TRUE(ShownAt(Item(5, 4)));
}

class HKStoryTest : public hkscene::HKSceneTest {
protected:
    void SetUp() override {
        HKSceneTest::SetUp();
        Finished({});
        LoadShipped();
        story_ = Get<AT06_WJN_HK>(TaskPath(6));
        ASSERT_TRUE(story_);
    }
    float GiverAlpha() { return story_->triggerEle->ElementContent()->SprteR()->color.a; }
    // A part played out: its lines and the giver's fade.
    void UntilWaiting() {
        // isCanShow turns true once the part is over, and a morning moves the story on only from
        // that state. A test that jumps to 6:00 earlier leaves turn as it was.
        ASSERT_TRUE(StepUntil([&] { return story_->isCanShow; }, 10));
    }

    AT06_WJN_HK* story_ = nullptr;
};

TEST_F(HKStoryTest, EachPartWaitsForAMorningAndANightChangesNothing) {
    SetTime(10, 0);
    Ask(6, 0.2);
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(3016)});
    UntilWaiting();
    EXPECT_FLOAT_EQ(GiverAlpha(), 0);
    Tap(Giver(6));
    StepSeconds(0.5);
    EXPECT_TRUE(BubbleLines().empty()) << "the giver waits for the morning";
    SetTime(21, 0);
    EXPECT_EQ(story_->turn, 0);
    SetTime(6, 0);
    EXPECT_EQ(story_->turn, 1);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(GiverAlpha(), 1);
    ASSERT_TRUE(TapOn(Item(6, 0)));
    StepSeconds(0.2);
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(3019)});
    UntilWaiting();
    SetTime(21, 0);
    // SetTime steps one frame, so 5:59:59 becomes 6:00:00 and the morning comes from the clock's
    // own step across the bound, not from a jump beyond it.
    SetTime(5, 59, 59);
    EXPECT_EQ(story_->turn, 2);
    ASSERT_TRUE(TapOn(Giver(6)));
    ASSERT_TRUE(StepUntil([&] { return PanelOpen("TC0_AT6_HK"); }, 10));
}

TEST_F(HKStoryTest, AMorningWhilePartOneIsSpokenDoesNotAdvance) {
    // After SetTime's own step the clock reads 5:59:51, nine one-second steps short of the
    // morning, which therefore falls while the first line is still up.
    SetTime(5, 59, 50);
    Ask(6, 0.5);
    StepSeconds(1);  // the morning comes, the first part still speaks
    EXPECT_FALSE(IsNight());
    EXPECT_EQ(story_->turn, 0);
    UntilWaiting();
    // It is already day here, so a night has to come first: the story moves on the change to
    // morning, not on the fact of daylight.
    SetTime(21, 0);
    SetTime(6, 0);
    EXPECT_EQ(story_->turn, 1) << "the next morning does";
}

TEST_F(HKStoryTest, TheWatchClosedBeforeItsTurnLoses) {
    Ask(6);
    auto* watch = PanelOf<TC0_AT6_HK>("TC0_AT6_HK");
    // Opens the watch directly, without playing the story's parts, so the 30 s are the one thing
    // under test: 29 s falls short, and 30.5 s in the next test is enough.
    Level()->Click_OpenGamePanel(0);
    StepSeconds(29);
    watch->CloseWindow();
    EXPECT_EQ(CloseFailure(2, kNoRetry), Text(3037));
    EXPECT_TRUE(FailReported(6));
    EXPECT_FALSE(watch->IsOpen());
}

TEST_F(HKStoryTest, TheWatchLeftOpenForItsTurnWins) {
    Ask(6);
    auto* watch = PanelOf<TC0_AT6_HK>("TC0_AT6_HK");
    Level()->Click_OpenGamePanel(0);
    StepSeconds(30.5);
    ASSERT_TRUE(StepUntil([&] { return story_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(6));
    EXPECT_FALSE(watch->IsOpen());
}

}  // namespace
