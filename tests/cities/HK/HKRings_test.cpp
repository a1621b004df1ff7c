// The rings of slot 1: a ring turns one step (position i takes the ball of
// i + 1), the meeting balls swap, taps during a move count for nothing, the
// printed targets win and the slot's time-out ends the game.
#include "cities/HK/TC6_AT1_HK.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/HK/AT01_JXJ_HK.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

// Plays the two-ring puzzle by pressing its buttons and compares leftArray and rightArray, which
// hold the ball numbers by position, with the expected order. SetUp starts the task, opens the
// panel from its box in the scene and keeps both objects. Move makes one move and waits until it
// is over, so a string of letters can be played as a sequence. The node paths of the panel's
// buttons are built on kPanel.
const std::string kPanel = "Canvas_Panels/SceneGamePanelMananger/TC6_AT1_HK/main/";

class HKRingsTest : public hkscene::HKSceneTest {
protected:
    void SetUp() override {
        HKSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT01_JXJ_HK>(TaskPath(1));
        rings_ = PanelOf<TC6_AT1_HK>("TC6_AT1_HK");
        ASSERT_TRUE(task_ && rings_);
        EXPECT_FALSE(BoxOn("rings_box_1")) << "hidden until the task runs";
        Ask(1);
        ASSERT_TRUE(TapOn("rings_box_1"));
        StepSeconds(0.5);
        ASSERT_TRUE(rings_->IsOpen());
    }
    // One move: L, R (the turn buttons) or S (the left meeting ball), and
    // its 0.25 s.
    bool Move(char m) {
        const std::string path = m == 'L'   ? kPanel + "btn_Left"
                                 : m == 'R' ? kPanel + "btn_Right"
                                            : kPanel + "left/qiu_L_5";
        // The result says whether the press landed, not whether a ball moved. The 0.3 s outlast
        // the 0.25 s move; a shorter wait would let the next press fall into it and be lost.
        const bool pressed = PressAt(path);
        StepSeconds(0.3);
        return pressed;
    }

    AT01_JXJ_HK* task_ = nullptr;
    TC6_AT1_HK* rings_ = nullptr;
};

TEST_F(HKRingsTest, ATurnShiftsItsRingAndTheMeetingBallsSwap) {
    using Ring = std::array<int, 6>;
    struct Case {
        const char* name;
        std::string moves;
        Ring left, right;
    };
    // A turn carries the ball of position 0 round to position 5, and a swap exchanges the two
    // rings' position 5. So LS makes the left ring 1, 0, 3, 4, 5, 2 and then trades that 2 for the
    // right ring's 9.
    const std::vector<Case> cases = {
        {"left turn", "L", {1, 0, 3, 4, 5, 2}, {6, 7, 8, 11, 10, 9}},
        {"right turn", "R", {2, 1, 0, 3, 4, 5}, {7, 8, 11, 10, 9, 6}},
        {"swap", "S", {2, 1, 0, 3, 4, 9}, {6, 7, 8, 11, 10, 5}},
        {"six turns come round", "LLLLLL", {2, 1, 0, 3, 4, 5}, {6, 7, 8, 11, 10, 9}},
        {"turn then swap", "LS", {1, 0, 3, 4, 5, 9}, {6, 7, 8, 11, 10, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has left the rings moved, so the start order is restored first.
        // InitPanel must follow, since writing the arrays does not move the balls on screen.
        rings_->leftArray = {2, 1, 0, 3, 4, 5};
        rings_->rightArray = {6, 7, 8, 11, 10, 9};
        rings_->InitPanel();  // the balls show the start again
        for (char m : c.moves) ASSERT_TRUE(Move(m));
        EXPECT_EQ(rings_->leftArray, c.left);
        EXPECT_EQ(rings_->rightArray, c.right);
    }
}

TEST_F(HKRingsTest, TapsDuringAMoveCountForNothing) {
    ASSERT_TRUE(PressAt(kPanel + "btn_Left"));
    // 0.1 s into the 0.25 s move, so all three presses below fall inside it. Their results go
    // unchecked, as the arrays and the SDK's calls show whether they had any effect.
    StepSeconds(0.1);
    PressAt(kPanel + "btn_Right");
    PressAt(kPanel + "left/qiu_L_5");
    PressAt(kPanel + "btn_Skip");
    StepSeconds(0.3);
    EXPECT_EQ(rings_->leftArray, (std::array<int, 6>{1, 0, 3, 4, 5, 2}));
    EXPECT_EQ(rings_->rightArray, (std::array<int, 6>{6, 7, 8, 11, 10, 9}));
    EXPECT_EQ(Sdk().CountCalls("show"), 0);
}

TEST_F(HKRingsTest, TheTargetsWinWhicheverBallStandsAtTheMeetingPoint) {
    // These 26 moves leave the right ring at 4, 1, 8, 9, 3, 11. The left ring has its final order
    // after the 24th, and the last two turns finish the right one.
    for (char m : std::string("SLLSRSLSLRRSRRSLSRRSRSLSRR")) ASSERT_TRUE(Move(m));
    EXPECT_EQ(rings_->leftArray, (std::array<int, 6>{2, 6, 5, 10, 7, 0}));
    // Move has already waited past the end of the turn, so the flag is being held by the win, not
    // by a move.
    EXPECT_TRUE(rings_->isRotating) << "no input after the win";
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return !rings_->IsOpen(); }, 5));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt("rings_box_1/main/content"));
    EXPECT_TRUE(TakeReward(Giver(1), *task_));
}

TEST_F(HKRingsTest, TheSlotsTimeOutClosesTheRingsForGood) {
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(rings_->IsOpen());
    EXPECT_FALSE(ShownAt("rings_box_1/main/content"));
    // Calls the handler itself, as the closed panel offers no button to press; the left ring must
    // keep its start order.
    rings_->Z_ClickLeft();
    StepSeconds(0.3);
    EXPECT_EQ(rings_->leftArray, (std::array<int, 6>{2, 1, 0, 3, 4, 5}));
    EXPECT_TRUE(FailReported(1));
}

}  // namespace
