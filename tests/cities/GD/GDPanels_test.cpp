// Guangdong's lock (slot 0) and distance path (slot 1) on the shipped scene:
// their wheels and dots played by presses, their skips by ad, and the ends
// of their countdowns.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cities/GD/AT_Task00_JQMD_GD.h"
#include "cities/GD/AT_Task01_DWQJD_GD.h"
#include "cities/GD/Game0_JQMD_GD.h"
#include "cities/GD/Game1_DWQJD_GD.h"
#include "engine/ui/Text.h"
#include "tests/cities/GD/GDSceneFixture.h"

namespace {

using engine::AdResult;
using gdscene::GDSceneTest;
constexpr int kLock = 0;
constexpr int kPath = 1;

// Open sets task_, so a test must call it before it reads the task. It returns null when the task
// did not start, and the panel lookup itself is unchecked, which is why each test asserts the
// result first.
class GDLockTest : public GDSceneTest {
protected:
    Game0_JQMD_GD* Open() {
        task_ = Start<AT_Task00_JQMD_GD>(kLock);
        if (!task_) return nullptr;
        Tap("gd_door");
        StepSeconds(0.5);
        return Get<Game0_JQMD_GD>(PanelPath("Game0_JQMD_GD"));
    }
    static std::string Wheel(int k) {
        return PanelPath("Game0_JQMD_GD") + "/main/wheel_" + std::to_string(k);
    }
    // An ASSERT in a void helper leaves only the helper: a refused press is reported and stops the
    // remaining presses, but the calling test runs on.
    void Press(int k, int times) {
        for (int n = 0; n < times; ++n) ASSERT_TRUE(PressButton(Wheel(k))) << k << "/" << n;
    }
    AT_Task00_JQMD_GD* task_ = nullptr;
};

TEST_F(GDLockTest, TheSixthRightDigitOpensTheLockAndTheWheelsStop) {
    Game0_JQMD_GD* lock = Open();
    ASSERT_TRUE(lock && lock->isGameOpen);
    // A wheel counts modulo ten from 0, so eleven presses leave 11 % 10 = 1. With the presses
    // below, the wheels read 1, 7, 5, 8, 7, 1.
    Press(0, 11);
    EXPECT_EQ(lock->nowArray[0], 1) << "ten presses come round again";
    Press(1, 7);
    Press(2, 5);
    Press(3, 8);
    Press(4, 7);
    EXPECT_FALSE(Success()->IsOpen()) << "five right wheels open nothing";
    Press(5, 1);
    // No time is stepped between the last press and this check, so the win has to be decided by
    // the press itself.
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(PressButton(Wheel(5))) << "the open lock takes no more turns";
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt("gd_door")) << "the door is gone";
    EXPECT_FALSE(lock->isGameOpen);
    TakeReward(kLock);
    EXPECT_TRUE(Taken(kLock));
}

TEST_F(GDLockTest, AWatchedSkipShowsTheAnswerAndWinsAndNoAdKeepsTheButton) {
    Game0_JQMD_GD* lock = Open();
    ASSERT_TRUE(lock);
    const std::string skip = PanelPath("Game0_JQMD_GD") + "/main/btn_Skip";
    NextAd(AdResult::NotReady);
    StepFrames(2);
    // The handler is called directly, so the test does not depend on the button accepting a press.
    lock->Z_BtnClick_Skip();
    EXPECT_TRUE(ShownAt(skip)) << "no ad started: the button stays";
    // Each further attempt needs its own loaded ad and two frames before the handler is called
    // again.
    ad_->LoadReward();
    StepFrames(2);
    NextAd(AdResult::Skipped);
    lock->Z_BtnClick_Skip();
    EXPECT_FALSE(ShownAt(skip)) << "an ad started";
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(skip)) << "an unwatched ad brings it back";
    ad_->LoadReward();
    StepFrames(2);
    NextAd(AdResult::Completed);
    lock->Z_BtnClick_Skip();
    StepSeconds(0.5);
    EXPECT_TRUE(Success()->IsOpen());
    // A skip wins without writing the answer into nowArray. Nothing was pressed, so the six digits
    // are still 0, and code that reads them after a skip does not find the solution there.
    EXPECT_EQ(lock->nowArray, std::vector<int>(6, 0)) << "the counted digits stay";
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(GDLockTest, TheCountdownsEndFailsTheLockOpenOrClosed) {
    Game0_JQMD_GD* lock = Open();
    ASSERT_TRUE(lock);
    ASSERT_TRUE(PressIn("Game0_JQMD_GD", "btn_Close"));
    StepSeconds(0.5);
    // The end of the countdown is called by hand instead of being waited for. The panel was closed
    // just before, so the failure has to work without it on screen.
    task_->TaskTimeOut();
    EXPECT_FALSE(ShownAt("gd_door")) << "the closed task takes its door";
    // The wrapper ends this test if an assertion inside the helper fails; without it the checks
    // below would run with the pop-up in an unknown state.
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2105, -1));
    EXPECT_FALSE(lock->isGameOpen);
    EXPECT_TRUE(FailReported(kLock));
}

class GDPathTest : public GDSceneTest {
protected:
    Game1_DWQJD_GD* Open() {
        task_ = Start<AT_Task01_DWQJD_GD>(kPath);
        if (!task_) return nullptr;
        Tap("gd_heiban");
        StepSeconds(0.5);
        return Get<Game1_DWQJD_GD>(PanelPath("Game1_DWQJD_GD"));
    }
    // Dot (column, row).
    bool Dot(int i, int j) {
        return PressButton(PanelPath("Game1_DWQJD_GD") + "/main/points/point_" + std::to_string(i) +
                           "_" + std::to_string(j) + "/marker");
    }
    // Both lookups are dereferenced unchecked, so this may be called only once Open has returned a
    // panel.
    std::string Label() {
        return At(PanelPath("Game1_DWQJD_GD") + "/main/distance")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    AT_Task01_DWQJD_GD* task_ = nullptr;
};

TEST_F(GDPathTest, StepsUndoesAndRedrawsCountAsTheyShould) {
    Game1_DWQJD_GD* path = Open();
    ASSERT_TRUE(path);
    EXPECT_EQ(Label(), Text(2108) + "0") << "the label, the number right after";
    struct Step {
        const char* name;
        int i, j;
        int distance;
        std::string toast;
    };
    // The steps form one path from dot (2,4), so their order matters and each distance is a
    // running total. A horizontal step adds 4, a vertical one 3, a diagonal one 5: (1,3) gives 5
    // and (1,2) gives 8. Stepping back along the last segment takes its length off again. A dot
    // may be met twice, as the start is at 14, but a segment already drawn is refused with a toast
    // and leaves the total alone.
    const std::vector<Step> steps = {
        {"two columns away", 4, 4, 0, Text(2106)},
        {"diagonal", 1, 3, 5, ""},
        {"vertical", 1, 2, 8, ""},
        {"back along the last step", 1, 3, 5, ""},
        {"back again", 2, 4, 0, ""},
        {"horizontal", 3, 4, 4, ""},
        {"down", 3, 3, 7, ""},
        {"left", 2, 3, 11, ""},
        {"up to the start", 2, 4, 14, ""},
        {"the first segment again", 3, 4, 14, Text(2107)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(Dot(s.i, s.j));
        EXPECT_EQ(path->disTance, s.distance);
        EXPECT_EQ(Label(), Text(2108) + std::to_string(s.distance));
        // An empty toast in the table means that the toast is not looked at, not that none may
        // show.
        if (!s.toast.empty()) {
            StepSeconds(1.1);  // the toast grows and types its text in
            EXPECT_EQ(Toast(), s.toast);
        }
        StepSeconds(0.1);
    }
}

TEST_F(GDPathTest, AnEndOfAnotherLengthFailsAtOnceAnd46Wins) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> dots;
        int length;
        bool wins;
    };
    // Both paths start at (2,4) and end at (5,2), where the length is judged. The first is
    // 4+4+4+3+3 = 18; the second is 5+5+3+3+4+5+4+4+4+4+5 = 46, passing (0,1) twice.
    const Case cases[] = {
        {"three right, two down: 18", {{3, 4}, {4, 4}, {5, 4}, {5, 3}, {5, 2}}, 18, false},
        {"the long way: 46",
         {{1, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}},
         46,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game1_DWQJD_GD* path = Open();
        ASSERT_TRUE(path);
        // Both cases run in one scene and the first one fails, so failures are compared with the
        // count at the start of the case, not with zero.
        const int failsBefore = FailCount(kPath);
        for (auto [i, j] : c.dots) ASSERT_TRUE(Dot(i, j)) << i << "," << j;
        EXPECT_EQ(path->disTance, c.length);
        EXPECT_TRUE(path->isGameOver);
        if (c.wins) {
            EXPECT_TRUE(Success()->IsOpen());
            StepSeconds(3.5);
            EXPECT_TRUE(task_->isTaskEnd);
            EXPECT_EQ(FailCount(kPath), failsBefore);
        } else {
            EXPECT_TRUE(task_->IsTaskOver()) << "the task fails before the pop-up closes";
            EXPECT_EQ(FailCount(kPath), failsBefore + 1);
            // Closing the pop-up is also needed for the next case, which opens the panel again in
            // the same scene.
            ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2109, -1, 1));
        }
        EXPECT_FALSE(ShownAt("gd_heiban")) << "the blackboard is gone";
    }
}

TEST_F(GDPathTest, TheSkipButtonComesBackWhenNoAdCouldStart) {
    Game1_DWQJD_GD* path = Open();
    ASSERT_TRUE(path);
    const std::string skip = PanelPath("Game1_DWQJD_GD") + "/main/btn_Skip";
    NextAd(AdResult::NotReady);
    StepFrames(2);
    path->Z_BtnCLick_SkipGame();
    EXPECT_TRUE(ShownAt(skip));
    ad_->LoadReward();
    StepFrames(2);
    NextAd(AdResult::Completed);
    path->Z_BtnCLick_SkipGame();
    // A started ad hides the button at once; the win is checked half a second later, when the ad's
    // result has come in.
    EXPECT_FALSE(ShownAt(skip));
    StepSeconds(0.5);
    EXPECT_TRUE(Success()->IsOpen());
}

}  // namespace
