// Guangdong's music room (slot 4) on the shipped scene: the doors, the
// dials and their notes, the cups in the tune's order, and the room's
// buttons after the task ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/GD/AT_Task04_YYJB_GD.h"
#include "cities/GD/Game2_YingYueItem_YYJB_GD.h"
#include "cities/GD/Game3_BeiZIItem_GD.h"
#include "cities/GD/Game3_BeiZiTC_GD.h"
#include "cities/GD/Game3_YinYueTC_YYJB_GD.h"
#include "engine/ui/Button.h"
#include "tests/cities/GD/GDSceneFixture.h"

namespace {

using gdscene::GDSceneTest;
constexpr int kRoom = 4;

// The dials and cups sit in windows of their own under Canvas_Windows, while the buttons that open
// them belong to the room's panel. Hence the separate path helpers.
class GDMusicTest : public GDSceneTest {
protected:
    static std::string Room(const std::string& part) {
        return PanelPath("Game3_YYJB_GD") + "/main/" + part;
    }
    static std::string Dial(int k) {
        return "Canvas_Windows/dial_window/main/dial_" + std::to_string(k);
    }
    static std::string Cup(int k) {
        return "Canvas_Windows/cup_window/main/cup_" + std::to_string(k);
    }
    Game2_YingYueItem_YYJB_GD* DialOf(int k) { return Get<Game2_YingYueItem_YYJB_GD>(Dial(k)); }
    // The task given, the doors opened, the room shown.
    AT_Task04_YYJB_GD* Enter() {
        auto* task = Start<AT_Task04_YYJB_GD>(kRoom);
        if (!task) return nullptr;
        Tap("gd_menDoor");
        Tap("gd_eleDoor");
        StepSeconds(0.5);
        return task;
    }
    // Dial k turned to `position`, each turn waiting for the last.
    void Set(int k, int position) {
        // A press only turns the dial onwards, so a position behind the current one is reached by
        // going round. If the dial already stands right, nothing is pressed. A refused press ends
        // the loop through the ASSERT instead of repeating for ever.
        while (DialOf(k)->nowIndex != position) {
            ASSERT_TRUE(PressButton(Dial(k)));
            StepSeconds(0.3);
        }
    }
    // A cup's node number is its place in the window, while `index` is its turn in the tune. Tests
    // look a cup up by turn, so they do not depend on how the cups are laid out. Gives -1 if no
    // cup has that turn.
    int CupAt(int index) {
        for (int k = 0; k < 5; ++k)
            if (Get<Game3_BeiZIItem_GD>(Cup(k))->index == index) return k;
        return -1;
    }
};

TEST_F(GDMusicTest, TheRoomOpensBeforeTheTaskButItsDialsWaitForIt) {
    // No task is started here, so the doors must open by themselves and only the dials button may
    // refuse.
    Visit();
    Tap("gd_menDoor");
    EXPECT_FALSE(ShownAt("gd_menDoor"));
    EXPECT_TRUE(ShownAt("gd_eleDoor"));
    Tap("gd_eleDoor");
    StepSeconds(0.5);
    EXPECT_FALSE(PressButton(Room("btn_Dials"))) << "the dials wait for the task";
}

TEST_F(GDMusicTest, ADialIsRightOnlyOnItsPositionAndTheFourOpenTheNotesThenTheCups) {
    auto* task = Enter();
    ASSERT_TRUE(task);
    ASSERT_TRUE(PressButton(Room("btn_Dials")));
    StepSeconds(0.4);
    EXPECT_EQ(DialOf(0)->nowIndex, 0) << "dial 0 always starts at 0";
    // A dial passing its position is wrong again; landing on it is right.
    Set(0, 3);
    // Position 3 is right for dial 0. One more press must clear `isRight`, so a dial cannot be
    // solved by merely having passed its position. The second Set then goes round to 3 again.
    EXPECT_TRUE(DialOf(0)->isRight);
    ASSERT_TRUE(PressButton(Dial(0)));
    StepSeconds(0.3);
    EXPECT_FALSE(DialOf(0)->isRight);
    Set(0, 3);
    Set(1, 6);
    Set(2, 0);
    Set(3, 6);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(PressButton(Dial(1))) << "solved dials are frozen";
    // The cups are looked for at 3.3 s and again at 5.1 s from this point, so they must appear
    // between the two.
    StepSeconds(3.3);
    EXPECT_FALSE(ShownAt("gd_beizi"));
    StepSeconds(1.8);
    EXPECT_TRUE(ShownAt("gd_beizi")) << "the cups come after the notes";
    ASSERT_TRUE(PressAt("Canvas_Windows/dial_window/main/btn_Close"));
    ASSERT_TRUE(PressButton(Room("btn_Cups")));
    StepSeconds(0.4);
    // Cups are pressed by turn from 0 to 4, and the last press has to end the task and close the
    // window.
    for (int index = 0; index < 5; ++index) {
        ASSERT_TRUE(PressButton(Cup(CupAt(index)))) << index;
        StepSeconds(0.3);
    }
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(Get<Game3_BeiZiTC_GD>("Canvas_Windows/cup_window")->IsOpen());
    EXPECT_FALSE(PressButton(Room("btn_Dials"))) << "the room's buttons are dead";
    TakeReward(kRoom);
    EXPECT_TRUE(Taken(kRoom));
    // Loads the scene again with slot 4 taken, so `task` from the first visit must not be used
    // after this.
    Visit({kRoom});
    EXPECT_TRUE(ShownAt("gd_beizi")) << "the cups show from the start of later visits";
}

TEST_F(GDMusicTest, CupsOutOfOrderOfferARetryWithoutAFailurePopUp) {
    auto* task = Enter();
    ASSERT_TRUE(task);
    auto* room = task;
    // Brings the cups out directly, which spares this test the dials and the wait for the notes.
    room->ShowBeiZi();
    ASSERT_TRUE(PressButton(Room("btn_Cups")));
    StepSeconds(0.4);
    // The first press is the right cup and the other four repeat it out of turn. The buttons must
    // go on accepting presses, and the retry box is only looked for after the sixth press, on
    // another cup.
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(PressButton(Cup(CupAt(0))));
        StepSeconds(0.1);
    }
    ASSERT_TRUE(PressButton(Cup(CupAt(1))));
    StepSeconds(0.3);
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(Again()->IsOpen());
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), Game3_BeiZiTC_GD::kAgainText);
    AnswerAgain(true);
    auto* cups = Get<Game3_BeiZiTC_GD>("Canvas_Windows/cup_window");
    // The retry has to clear both the count and the mistake flag. If `isSuc` stayed false, the
    // correct round below could not end the task.
    EXPECT_EQ(cups->clickCount, 0);
    EXPECT_TRUE(cups->isSuc);
    // These presses follow one another with no time between them, so a cup still moving must not
    // block the next one.
    for (int index = 0; index < 5; ++index) ASSERT_TRUE(PressButton(Cup(CupAt(index))));
    StepSeconds(0.3);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(GDMusicTest, ATimeOutWithTheOpenersLiveTurnsThemOff) {
    auto* task = Enter();
    ASSERT_TRUE(task);
    // With the cups out, both room buttons have something to open. Otherwise the cups button could
    // be dead for lack of cups, and the check after the time-out would prove nothing.
    task->ShowBeiZi();
    task->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(PressButton(Room("btn_Dials")));
    EXPECT_FALSE(PressButton(Room("btn_Cups")));
}

}  // namespace
