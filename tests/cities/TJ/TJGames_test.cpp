// Tianjin's games on the shipped scene: the digit lock (slot 9), the tile
// puzzle (slot 11), the lucky dog (slot 8) and the floorboard (slot 14).
#include <gtest/gtest.h>

#include <string>

#include "cities/TJ/AT_IssueTask_EH_TJ.h"
#include "cities/TJ/AT_IssueTask_SZ_TJ.h"
#include "cities/TJ/AT_TaskBase_GMLWO_TJ.h"
#include "cities/TJ/AT_TaskBase_SJYSK_TJ.h"
#include "cities/TJ/Game11_EH_TJ.h"
#include "cities/TJ/Game9_SZ.h"
#include "engine/system/Application.h"
#include "level/tasks/AT_CollectElement.h"
#include "tests/cities/TJ/TJSceneFixture.h"

namespace {

using tjscene::TJSceneTest;
constexpr int kDog = 8;
constexpr int kLock = 9;
constexpr int kTiles = 11;
constexpr int kFloor = 14;

class TJLockTest : public TJSceneTest {
protected:
    static std::string Wheel(int i) {
        return "Canvas_Windows/sz_window/main/wheel_" + std::to_string(i);
    }
    // Each press must be accepted, so a call that goes on past the winning digit would fail here.
    void PressWheel(int i, int times) {
        for (int n = 0; n < times; ++n) EXPECT_TRUE(PressButton(Wheel(i))) << i << " press " << n;
    }
};

TEST_F(TJLockTest, TheWheelsAt9731CloseTheWindowAndWinAndAWheelWrapsPast9) {
    auto* task = Start<AT_IssueTask_SZ_TJ>(kLock);
    ASSERT_TRUE(task);
    auto* lock = Get<Game9_SZ>("Canvas_Windows/sz_window");
    ASSERT_TRUE(lock);
    EXPECT_FALSE(ShownAt("sz_mic"));
    ASSERT_TRUE(PressButton("sz_canvas/sz_box"));
    StepSeconds(0.4);
    EXPECT_TRUE(lock->IsOpen());
    EXPECT_FALSE(BoxOn(Giver(kLock))) << "the scene's boxes are off meanwhile";
    // The wheels start at 0 and have ten digits: 7 and 3 presses show 7 and 3, and 11 presses pass
    // 9 and end at 1. Three right digits alone must leave the window open, so wheel 0 is kept for
    // last.
    PressWheel(1, 7);
    PressWheel(2, 3);
    PressWheel(3, 11);
    EXPECT_EQ(lock->nowState, (std::vector<int>{0, 7, 3, 1}));
    EXPECT_TRUE(lock->IsOpen());
    // The ninth press brings wheel 0 to 9 and completes 9731. The test of the digits runs on the
    // press itself, so the window counts as closed without any time stepped.
    PressWheel(0, 9);
    EXPECT_FALSE(lock->IsOpen());
    EXPECT_FALSE(PressButton(Wheel(0))) << "the won wheels take no more taps";
    EXPECT_TRUE(ShownAt("sz_mic"));
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kLock);
    EXPECT_TRUE(Taken(kLock));
    // Taking the reward changes the scene from the won state, where sz_mic shows, to the finished
    // one: the singer's node gives way to the one with the microphone, and the crowd appears.
    EXPECT_TRUE(ShownAt("sz_singerMic"));
    EXPECT_FALSE(ShownAt("sz_singer"));
    EXPECT_TRUE(ShownAt("sz_crowd"));
}

TEST_F(TJLockTest, TheCopyButtonPutsTheNumberOnTheClipboard) {
    ASSERT_TRUE(Start<AT_IssueTask_SZ_TJ>(kLock));
    ASSERT_TRUE(PressButton("sz_canvas/sz_box"));
    StepSeconds(0.4);
    ASSERT_TRUE(PressAt("Canvas_Windows/sz_window/main/btn_Copy"));
    EXPECT_EQ(engine::Application::ClipboardText(), Game9_SZ::kCopiedNumber);
    EXPECT_EQ(std::string(Game9_SZ::kCopiedNumber).size(), 9u);
    ASSERT_TRUE(PressAt("Canvas_Windows/sz_window/main/btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(Get<Game9_SZ>("Canvas_Windows/sz_window")->IsOpen()) << "the close button closes";
    EXPECT_TRUE(ShownAt("sz_canvas/sz_hint")) << "a closed window shows its control";
}

TEST_F(TJLockTest, ATimeOutClosesTheWindowAndTheBoxNoLongerOpensIt) {
    auto* task = Start<AT_IssueTask_SZ_TJ>(kLock);
    ASSERT_TRUE(task);
    ASSERT_TRUE(PressButton("sz_canvas/sz_box"));
    StepSeconds(0.4);
    task->TaskTimeOut();
    StepSeconds(0.5);
    auto* lock = Get<Game9_SZ>("Canvas_Windows/sz_window");
    EXPECT_FALSE(lock->IsOpen());
    // The box button still accepts the press after the time-out. What must hold is that the press
    // no longer opens the window.
    ASSERT_TRUE(PressButton("sz_canvas/sz_box"));
    StepSeconds(0.4);
    EXPECT_FALSE(lock->IsOpen());
    // A new visit with no slot finished shows the opposite of the scene after the reward: the
    // singer without the microphone and no crowd.
    Visit();
    EXPECT_TRUE(ShownAt("sz_singer"));
    EXPECT_FALSE(ShownAt("sz_crowd"));
}

class TJTilesTest : public TJSceneTest {
protected:
    static std::string Tile(int i) {
        return "Canvas_Windows/eh_window/main/tiles/tile_" + std::to_string(i);
    }
};

TEST_F(TJTilesTest, EachPressTurnsAQuarterAndTheFourteenTestedTilesUprightWin) {
    auto* task = Start<AT_IssueTask_EH_TJ>(kTiles);
    ASSERT_TRUE(task);
    Tap("eh_frame");
    StepSeconds(0.5);
    auto* tiles = Get<Game11_EH_TJ>("Canvas_Windows/eh_window");
    ASSERT_TRUE(tiles && tiles->IsOpen());
    // A tile at -270 turns to 0 with one press; tiles 3 and 5 never count.
    bool pressed = false;
    // puzzleState counts the quarter turns away from upright, and a press moves it on towards 4,
    // which is upright again. State 3 (-270 degrees) needs 4 - 3 = 1 press and state 1 needs
    // three, while a tile at 0 is left alone.
    for (int i = 0; i < 16; ++i) {
        if (i == 3 || i == 5) continue;
        SCOPED_TRACE(i);
        const int presses = tiles->puzzleState[i] == 0 ? 0 : 4 - tiles->puzzleState[i];
        for (int n = 0; n < presses; ++n) ASSERT_TRUE(PressButton(Tile(i)));
        pressed = pressed || presses > 0;
        EXPECT_EQ(tiles->puzzleDegrees[i], 0);
        EXPECT_EQ(At(Tile(i))->LocalEulerAngles().z, 0);
    }
    // A draw that left every tested tile upright waits for a full turn of one.
    if (!pressed) {
        // The win is tested only when a tile is turned, so a board that starts upright needs a
        // press to be noticed. Four quarter turns bring tile 0 back to where it was, and the
        // fourth one wins.
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(PressButton(Tile(0)));
    }
    // Tile 3 was never pressed in the loop, so its refusal shows that the win locks the whole
    // board and not just the tiles that were tested.
    EXPECT_FALSE(PressButton(Tile(3))) << "the lit picture takes no more taps";
    // The steps after the win come in order: the success is open by 1.1 s, the puzzle window is
    // closed by 2.7 s and the task is complete by 4.7 s.
    StepSeconds(1.1);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(1.6);
    EXPECT_FALSE(tiles->IsOpen());
    StepSeconds(2);
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kTiles);
    EXPECT_TRUE(Taken(kTiles));
    EXPECT_TRUE(ShownAt("eh_visitors"));
}

TEST_F(TJTilesTest, ATurnOfATileThatIsNotTestedAlsoRunsTheTest) {
    auto* task = Start<AT_IssueTask_EH_TJ>(kTiles);
    ASSERT_TRUE(task);
    Tap("eh_frame");
    StepSeconds(0.5);
    auto* tiles = Get<Game11_EH_TJ>("Canvas_Windows/eh_window");
    ASSERT_TRUE(tiles);
    // State and degrees describe the same turn and are set together. With all the tiles upright
    // except tile 5, only the press on tile 5 can set off the win.
    for (int i = 0; i < 16; ++i) tiles->puzzleState[i] = 0, tiles->puzzleDegrees[i] = 0;
    tiles->puzzleDegrees[5] = -270;
    tiles->puzzleState[5] = 3;
    ASSERT_TRUE(PressButton(Tile(5)));
    EXPECT_EQ(tiles->puzzleDegrees[5], 0);
    StepSeconds(1.1);
    EXPECT_TRUE(Success()->IsOpen());
}

TEST_F(TJSceneTest, DrawsUpTo74ShowTheUsualDogAndAbove74TheOneWithTheSouvenir) {
    struct Case {
        int draw;
        bool finished;
        int shown;
        bool collects;
    };
    // 74 and 75 stand on either side of the limit. The draw of 99 on a finished slot still shows
    // the second dog, but a tap on it collects nothing.
    for (const Case& c :
         {Case{74, false, 0, false}, Case{75, false, 1, true}, Case{99, true, 1, false}}) {
        SCOPED_TRACE(c.draw);
        if (c.finished)
            Visit({kDog});
        else
            Visit();
        auto* task = Get<AT_TaskBase_GMLWO_TJ>(TaskPath(kDog));
        ASSERT_TRUE(task);
        // Passing the draw in directly keeps each case independent of chance.
        task->ShowDogFor(c.draw);
        const std::string dog = "gmlwo_dog_" + std::to_string(c.shown);
        EXPECT_TRUE(ShownAt(dog));
        EXPECT_FALSE(ShownAt("gmlwo_dog_" + std::to_string(1 - c.shown)));
        EXPECT_TRUE(BoxOn(dog));
        Tap(dog);
        StepSeconds(0.2);
        EXPECT_EQ(task->isTaskGet, c.collects);
        if (c.collects) {
            EXPECT_FALSE(ShownAt(dog)) << "the dog leaves with it";
        }
    }
}

TEST_F(TJSceneTest, TheFloorGivesWayAtTheThirdTapAndStaysOpenOnceFinished) {
    Visit();
    auto* task = Get<AT_TaskBase_SJYSK_TJ>(TaskPath(kFloor));
    ASSERT_TRUE(task);
    // The first tap starts the wiggle and turns the box off, so a second tap at once must be
    // refused and must not count. After 0.4 s the box takes taps again.
    ASSERT_TRUE(TapOn("sjysk/sjysk_floor"));
    EXPECT_FALSE(TapOn("sjysk/sjysk_floor")) << "the box waits for the wiggle";
    StepSeconds(0.4);
    ASSERT_TRUE(TapOn("sjysk/sjysk_floor"));
    StepSeconds(0.4);
    // Only the two accepted taps have counted, and the souvenir stays hidden until the third.
    EXPECT_EQ(task->clickTimes, 2);
    EXPECT_FALSE(ShownAt("sjysk/souvenir_14/main"));
    ASSERT_TRUE(TapOn("sjysk/sjysk_floor"));
    // The 0.9 s covers the floor's slide, which ends at x = -0.9 with its rotation back at 0 and
    // uncovers the souvenir.
    StepSeconds(0.9);
    engine::Vec3 at = At("sjysk/sjysk_floor")->LocalPosition();
    EXPECT_NEAR(at.x, -0.9f, 1e-3);
    EXPECT_NEAR(At("sjysk/sjysk_floor")->LocalEulerAngles().z, 0, 1e-2);
    EXPECT_TRUE(ShownAt("sjysk/souvenir_14/main"));
    Tap("sjysk/souvenir_14");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kFloor));
    // On a finished slot the floor already lies at its open position when the scene loads, and its
    // box is off, so no tap can move it again.
    Visit({kFloor});
    EXPECT_NEAR(At("sjysk/sjysk_floor")->LocalPosition().x, -0.9f, 1e-3);
    EXPECT_FALSE(BoxOn("sjysk/sjysk_floor"));
}

}  // namespace
